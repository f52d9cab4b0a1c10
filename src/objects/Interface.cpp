/*
 * Builds and drives the overlay of the play screen: exit arrows, pause button, firefly counter,
 * option bar, quit box, tap wave and cutscene bands. initInterface makes the sprites, and
 * updateInterface, meant to run once a frame, works out their look from flags and timers. The
 * arrows, bar and bands each pair a shown flag with a timer: show and hide methods flip the flag
 * and zero the timer, and later updates ease the change over 60 counts. touchBegan keeps the start
 * point, touchMove shows a pressed button and touchEnd decides what a tap or drag does. A
 * confirmed quit is merely recorded in quitConfirmed.
 */
#include "objects/Interface.h"

#include <algorithm>
#include <cmath>

#include "audio/SFX.h"
#include "save/DataArchive.h"
#include "shared/Placement.h"

using platform::Sprite;

namespace {

// The rectangles of the quit box's two buttons, in design points (open on every side).
bool inOkRect(platform::Vec2 p) {
    return p.x > 60.f && p.x < 160.f && p.y > 80.f && p.y < 160.f;
}
bool inReturnRect(platform::Vec2 p) {
    return p.x > 160.f && p.x < 260.f && p.y > 80.f && p.y < 160.f;
}

// A missing picture measures (0, 0).
platform::Size sizeOf(const Sprite* sprite) {
    return sprite ? sprite->getContentSize() : platform::Size{};
}

// The fraction is cut off, so 127.5 gives 127. Values must stay within 0 to 255, as eight bits
// would turn 256 into 0.
void setOpacity(Sprite* sprite, float value) {
    if (sprite) sprite->setOpacity(static_cast<std::uint8_t>(static_cast<int>(value)));
}

void setVisible(Sprite* sprite, bool visible) {
    if (sprite) sprite->setVisible(visible);
}

void addTo(platform::Layer* layer, Sprite* sprite) {
    if (sprite) layer->addChild(sprite);
}

// Timers run on well past the end of a move, so callers rely on this staying at 1 for t above 1.
float eased(float t) {
    return placement::smoothStepEased(0.f, 1.f, t);
}

}  // namespace

std::vector<std::string> Interface::pictures() {
    std::vector<std::string> paths = {BLACK_PICTURE};
    for (const char* arrow : HINT_ARROW_PICTURES)
        if (std::find(paths.begin(), paths.end(), arrow) == paths.end()) paths.push_back(arrow);
    for (const char* path :
         {PAUSE_PICTURE, MENU_BAR_PICTURE, ARROW_RIGHT_PICTURE, SOUND_PICTURE, MUSIC_PICTURE, QUIT_PICTURE,
          WAVE_PICTURE, QUIT_POPUP_PICTURE, OK_PICTURE, RETURN_PICTURE, COUNTER_PICTURE})
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    return paths;
}

Interface* Interface::create(platform::Layer* layer, int slot) {
    return platform::Factory::retained<Interface>(&Interface::initInterface, layer, slot);
}

void Interface::place(Sprite* sprite, float x, float y) const {
    placement::setAtPointScaled(sprite, x, y, layoutSize);
}

// Clamping to the total keeps the tens digit at 0 or 1. A count of 12 gives 1, 2, the sign, 1, 5;
// a count of 20 is shown as 15.
std::array<int, Interface::COUNTER_SPRITES> Interface::counterGlyphsFor(int count) {
    const int n = std::clamp(count, 0, FIREFLY_TOTAL);
    return {n >= 10 ? 1 : 0, n % 10, COUNTER_SIGN_GLYPH, FIREFLY_TOTAL / 10, FIREFLY_TOTAL % 10};
}

// Read afresh on every call, so a new catch shows at the next update. initInterface's clamp keeps
// the index in range.
int Interface::caughtFireflies() const {
    return DataArchive::sharedInstance()->lucioleCount[slot];
}

// The counter picture is a strip of COUNTER_GLYPHS equal cells. The width comes from the whole
// texture, since the sprite itself is cut down to one cell, and from the first glyph that loaded.
float Interface::counterGlyphWidth() const {
    for (const auto& glyph : counterGlyphs) {
        if (glyph && glyph->getTexture())
            return glyph->getTexture()->getContentSize().width / static_cast<float>(COUNTER_GLYPHS);
    }
    return 0.f;
}

void Interface::setCounterGlyph(int index, int glyph) {
    Sprite* sprite = counterGlyphs[index].get();
    if (!sprite || !sprite->getTexture()) return;
    const float w = counterGlyphWidth();
    const float h = sprite->getTexture()->getContentSize().height;
    sprite->setTextureRect(static_cast<float>(glyph) * w, 0.f, w, h);
}

// layoutSize is set first because place needs it. The dimmer and the hint arrows are made here
// but, unlike the other sprites, not added to the layer.
bool Interface::initInterface(platform::Layer* aLayer, int aSlot) {
    if (!aLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    slot = std::clamp(aSlot, 0, DataArchive::SLOT_COUNT - 1);
    frameCounter = 0;
    // The timers start at or past the end of their moves with the flags off, so everything begins
    // hidden and at rest and no fade or slide plays at the first update.
    indicsTimer = 100;
    indicsShown = false;
    idleFrames = 0;
    waveTimer = 600;
    menuTimer = 100;
    menuShown = quitPopupShown = quitConfirmed = false;

    // The hints' black sheet covers the design area from its bottom-left corner.
    dimmer = Sprite::create(BLACK_PICTURE);
    if (dimmer) {
        const platform::Size s = dimmer->getContentSize();
        dimmer->setAnchorPoint({0.f, 0.f});
        // The larger ratio wins so that both sides are covered: 10 across and 7.5 up gives 10. The
        // test avoids dividing by zero.
        if (s.width > 0.f && s.height > 0.f)
            dimmer->setScale(
                std::max(placement::DESIGN_SIZE.width / s.width, placement::DESIGN_SIZE.height / s.height));
        dimmer->setPosition(-160.f, -120.f);
        dimmer->setOpacity(DIMMER_OPACITY);
    }

    for (int i = 0; i < HINT_ARROW_COUNT; ++i) {
        hintArrows[i] = Sprite::create(HINT_ARROW_PICTURES[i]);
        Sprite* arrow = hintArrows[i].get();
        if (!arrow) continue;
        // This picture is a strip of frames. It is cut to the first one and centred by that
        // frame's width, not the strip's.
        if (i == SLIDE_ARROW_INDEX) {
            const platform::Size s = arrow->getContentSize();
            const float shown = s.width / static_cast<float>(SLIDE_ARROW_FRAMES);
            arrow->setTextureRect(0.f, 0.f, shown, s.height);
            place(arrow, layoutSize.width / 2.f - shown / 2.f, 80.f);
        } else {
            place(arrow, 0.f, 0.f);
        }
    }

    pauseButton = Sprite::create(PAUSE_PICTURE);
    place(pauseButton, 5.f, 235.f - sizeOf(pauseButton).height);
    menuBar = Sprite::create(MENU_BAR_PICTURE);
    place(menuBar, 5.f, 240.f - sizeOf(menuBar).height);
    arrowLeft = Sprite::create(ARROW_LEFT_PICTURE);
    arrowRight = Sprite::create(ARROW_RIGHT_PICTURE);
    arrowUp = Sprite::create(ARROW_UP_PICTURE);
    arrowDown = Sprite::create(ARROW_DOWN_PICTURE);
    soundButton = Sprite::create(SOUND_PICTURE);
    place(soundButton, sizeOf(soundButton).width + 15.f, 235.f - sizeOf(soundButton).height);
    musicButton = Sprite::create(MUSIC_PICTURE);
    place(musicButton, 5.f, 235.f - sizeOf(musicButton).height);
    quitButton = Sprite::create(QUIT_PICTURE);
    place(quitButton, 315.f - sizeOf(quitButton).width, 235.f - sizeOf(quitButton).height);
    wave = Sprite::create(WAVE_PICTURE);

    quitPopup = Sprite::create(QUIT_POPUP_PICTURE);
    setVisible(quitPopup, false);
    place(quitPopup, 160.f - sizeOf(quitPopup).width / 2.f, 120.f - sizeOf(quitPopup).height / 2.f);
    okButton = Sprite::create(OK_PICTURE);
    setVisible(okButton, false);
    place(okButton, 155.f - sizeOf(okButton).width, 120.f);
    returnButton = Sprite::create(RETURN_PICTURE);
    setVisible(returnButton, false);
    place(returnButton, 165.f, 120.f);

    // The bands: 320 points wide and three pictures high, waiting beyond the top and bottom edges.
    topBand = Sprite::create(BLACK_PICTURE);
    bottomBand = Sprite::create(BLACK_PICTURE);
    for (Sprite* band : {topBand.get(), bottomBand.get()}) {
        if (!band) continue;
        const platform::Size s = band->getContentSize();
        if (s.width > 0.f) band->setScaleX(placement::DESIGN_SIZE.width / s.width);
        band->setScaleY(3.f);
    }
    place(topBand, 0.f, -3.f * sizeOf(topBand).height);
    place(bottomBand, 0.f, 240.f);
    bandsShown = false;
    bandTimer = 60;

    // The counter: two digits of the count, the sign, then 1 and 5.
    const std::array<int, COUNTER_SPRITES> glyphs = counterGlyphsFor(caughtFireflies());
    for (int i = 0; i < COUNTER_SPRITES; ++i) {
        counterGlyphs[i] = Sprite::create(COUNTER_PICTURE);
        Sprite* glyph = counterGlyphs[i].get();
        if (!glyph) continue;
        setCounterGlyph(i, glyphs[i]);
        place(glyph, 5.f + static_cast<float>(i) * (counterGlyphWidth() + 1.f), 5.f);
        glyph->setOpacity(0);
        layer->addChild(glyph);
    }

    // The order matters among sprites of equal z-order: the quit box goes above the option bar,
    // its buttons above the box, and the bands last.
    for (Sprite* sprite :
         {menuBar.get(), wave.get(), quitButton.get(), musicButton.get(), soundButton.get(), arrowDown.get(),
          arrowUp.get(), arrowRight.get(), arrowLeft.get(), pauseButton.get(), quitPopup.get(),
          okButton.get(), returnButton.get(), topBand.get(), bottomBand.get()})
        addTo(layer, sprite);
    return true;
}

void Interface::updateInterface() {
    // The exit arrows pulse between scale 1 and 2 every two seconds.
    const float pulse = eased(static_cast<float>(frameCounter % 60) / 60.f);
    const float arrowScale = frameCounter % 120 < 60 ? 1.f + pulse : 1.f + (1.f - pulse);
    for (Sprite* arrow : {arrowLeft.get(), arrowRight.get(), arrowUp.get(), arrowDown.get()})
        if (arrow) arrow->setScale(arrowScale);

    const std::array<int, COUNTER_SPRITES> glyphs = counterGlyphsFor(caughtFireflies());
    setCounterGlyph(0, glyphs[0]);
    setCounterGlyph(1, glyphs[1]);

    const float indics = eased(static_cast<float>(indicsTimer) / 60.f);
    const float indicsOpacity = indicsShown ? 255.f * indics : 255.f - 255.f * indics;
    for (Sprite* sprite :
         {arrowLeft.get(), arrowRight.get(), arrowUp.get(), arrowDown.get(), pauseButton.get()})
        setOpacity(sprite, indicsOpacity);
    for (const auto& glyph : counterGlyphs) setOpacity(glyph.get(), indicsOpacity);

    // Called on every update once the idle limit is passed; showIndics ignores the repeats, so the
    // fade is not restarted.
    if (idleFrames > IDLE_FRAMES_BEFORE_INDICS) showIndics();

    // The option bar slides up from below the bottom edge.
    float m = 0.f;
    if (menuShown) {
        m = eased(static_cast<float>(menuTimer) / 60.f);
        // Must come after the loop above, which has just given the pause button the indicators'
        // opacity.
        setOpacity(pauseButton.get(), 0.f);
    } else {
        m = 1.f - eased(static_cast<float>(menuTimer) / 60.f);
    }
    // m is how far the bar has risen over the edge at y = 240: a 30-point button stands at 240 for
    // m = 0 and at 209 for m = 1. These places replace the ones set in initInterface.
    place(menuBar, 0.f, 240.f - m * sizeOf(menuBar).height);
    place(soundButton, 5.f, 240.f - m * (sizeOf(soundButton).height + 1.f));
    place(musicButton, sizeOf(soundButton).width + 15.f, 240.f - m * (sizeOf(musicButton).height + 1.f));
    place(quitButton, 315.f - sizeOf(quitButton).width, 240.f - m * (sizeOf(quitButton).height + 1.f));

    updateWave();

    const float b = bandsShown ? eased(static_cast<float>(bandTimer) / 60.f)
                               : 1.f - eased(static_cast<float>(bandTimer) / 60.f);
    // The picture's own height is multiplied by its scale, since the band must travel its full
    // stretched height to clear the edge. A missing band counts as 0.
    const float bandHeight = sizeOf(topBand).height * (topBand ? topBand->getScaleY() : 0.f);
    place(topBand, 0.f, -bandHeight + b * bandHeight);
    const float bottomHeight = sizeOf(bottomBand).height * (bottomBand ? bottomBand->getScaleY() : 0.f);
    place(bottomBand, 0.f, 240.f - b * bottomHeight);

    idleFrames += 1;
    waveTimer += 1;
    menuTimer += 1;
    indicsTimer += 1;
    bandTimer += 1;
    frameCounter += 1;
}

void Interface::updateWave() {
    if (!wave) return;
    // Grows for 30 updates, brightest at 20, gone at 40.
    wave->setScale(eased(static_cast<float>(waveTimer) / 30.f));
    if (waveTimer < 20)
        setOpacity(wave.get(), 255.f * eased(static_cast<float>(waveTimer) / 20.f));
    else
        setOpacity(wave.get(), 255.f - 255.f * eased(static_cast<float>(waveTimer - 20) / 20.f));
}

// The start point is kept for touchEnd's drag test. Passing it to touchMove shows a press on OK at
// once, without waiting for movement.
void Interface::touchBegan(platform::Vec2 point) {
    touchStart = point;
    touchMove(point);
}

void Interface::touchMove(platform::Vec2 point) {
    idleFrames = 0;
    hideIndics();
    if (!quitPopupShown || quitConfirmed) return;
    if (inOkRect(point)) {
        setOpacity(okButton.get(), PRESSED_OPACITY);
    } else if (inReturnRect(point)) {
        setOpacity(returnButton.get(), 255.f);
    } else {
        setOpacity(okButton.get(), 255.f);
        setOpacity(returnButton.get(), 255.f);
    }
}

void Interface::touchCancel(platform::Vec2 point) {
    (void)point;
    idleFrames = 0;
    hideIndics();
}

// The option bar's part does not return, so a tap handled there still goes on to the pause button
// test and the wave.
void Interface::touchEnd(platform::Vec2 p, bool isTap) {
    idleFrames = 0;
    hideIndics();
    if (quitConfirmed) return;

    if (menuShown && isTap) {
        // These touch areas are fixed, whatever the pictures' sizes. At x = 30 the sound button
        // wins, as it is tested first.
        if (p.x <= 30.f && p.y >= 210.f) {
            SFX::setSFX(!SFX::sfxOn);
            setOpacity(soundButton.get(), SFX::sfxOn ? 255.f : PRESSED_OPACITY);
        } else if (p.x >= 30.f && p.x <= 60.f && p.y >= 210.f) {
            SFX::setBGM(!SFX::bgmOn);
            setOpacity(musicButton.get(), SFX::bgmOn ? 255.f : PRESSED_OPACITY);
        } else if (p.x >= 260.f && p.y >= 210.f) {
            showPopupQuit();
        } else if (quitPopupShown) {
            if (inOkRect(p))
                confirmQuit();
            else if (inReturnRect(p))
                closePopupQuit();
        }
    }

    if (!isTap) {
        // A drag up from the bottom edge opens the bar, a drag down to it closes it.
        const bool straight = std::fabs(p.x - touchStart.x) < 31.f;
        if (!menuShown) {
            // y grows downwards, so a start at 220 and an end at 150 opens the bar if x has
            // drifted by less than 31. The gap between 160 and 200 demands at least 40 points of
            // travel.
            if (touchStart.y >= 200.f && p.y <= 160.f && straight) showMenu();
        } else if (touchStart.y <= 160.f && p.y >= 200.f && straight) {
            hideMenu();
        }
        return;
    }

    // The button's rectangle with 5 points added above and to the right. It answers even while the
    // button is faded out, and showMenu ignores the call when the bar is open.
    if (p.x <= sizeOf(pauseButton).width + 10.f && p.y >= 230.f - sizeOf(pauseButton).height) showMenu();

    if (wave) {
        // Kept transparent until the next update, so the wave does not flash at full size where
        // the tap fell.
        wave->setOpacity(0);
        wave->setScale(1.f);
        const platform::Size s = sizeOf(wave);
        place(wave, p.x - s.width / 2.f, p.y - s.height / 2.f);
    }
    waveTimer = 0;
}

void Interface::showIndics() {
    if (indicsShown) return;
    indicsShown = true;
    indicsTimer = 0;
}

// Repeats are ignored: touchMove calls this for each movement, and restarting the timer every time
// would hold the fade at its beginning.
void Interface::hideIndics() {
    if (!indicsShown) return;
    indicsShown = false;
    indicsTimer = 0;
}

void Interface::showMenu() {
    if (menuShown) return;
    menuShown = true;
    menuTimer = 0;
}

void Interface::hideMenu() {
    if (!menuShown) return;
    menuShown = false;
    menuTimer = 0;
}

// Starts the slide that updateInterface carries out; a call while the bands are already shown
// leaves their timer alone.
void Interface::showCutscenesBands() {
    if (bandsShown) return;
    bandsShown = true;
    bandTimer = 0;
}

void Interface::hideCutscenesBands() {
    if (!bandsShown) return;
    bandsShown = false;
    bandTimer = 0;
}

// Opacities are restored as well, because an earlier press may have left OK dimmed. The box has no
// timer and appears at once.
void Interface::showPopupQuit() {
    for (Sprite* sprite : {quitPopup.get(), okButton.get(), returnButton.get()}) {
        setVisible(sprite, true);
        setOpacity(sprite, 255.f);
    }
    quitPopupShown = true;
}

// Leaves the box on screen. With the flag set, touchMove and touchEnd no longer act on the
// buttons.
void Interface::confirmQuit() {
    quitConfirmed = true;
    setOpacity(okButton.get(), PRESSED_OPACITY);
}

void Interface::closePopupQuit() {
    quitPopupShown = false;
    for (Sprite* sprite : {quitPopup.get(), okButton.get(), returnButton.get()}) setVisible(sprite, false);
    setOpacity(returnButton.get(), 255.f);
}

// Drops this object's own references. Sprites added to the layer remain its children, as nothing
// here detaches them.
void Interface::releaseDatas() {
    for (auto* sprite :
         {&topBand, &bottomBand, &dimmer, &quitPopup, &returnButton, &okButton, &arrowLeft, &arrowRight,
          &arrowUp, &arrowDown, &pauseButton, &menuBar, &soundButton, &musicButton, &quitButton, &wave})
        sprite->reset();
    for (auto& arrow : hintArrows) arrow.reset();
    for (auto& glyph : counterGlyphs) glyph.reset();
}
