/*
 * Plays an ending of eight phases as a state machine stepped once per update. Each update empties
 * the layer, lets the current phase's method add back the sprites to show, and changes phase once
 * the overlay has reached black: unloadEnding frees the old pictures, loadEnding fills in the next
 * ones and the overlay clears. Phases 1 to 7 leave through fadeToBlack, which also has the coming
 * pictures decoded; phase 7 waits for a tap on the way, and phase 8 leaves through finish, by
 * touch or by time. Members own the sprites, so emptying the layer does not destroy them.
 */
#include "story/Endings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/MainScene.h"
#include "audio/SFX.h"
#include "platform/Director.h"
#include "platform/TextureCache.h"
#include "platform/Touch.h"
#include "save/DataArchive.h"
#include "save/SaveData.h"
#include "shared/Placement.h"

namespace {

// Phase 1: the text cards start to show after this many updates; cards from LONG_CARD on stay
// longer on screen.
constexpr int TEXTS_START = 120;
constexpr int LONG_CARD = 6;
// Phases 2 and 3 last this many updates before their fade, phase 6 PLANES_FRAMES.
constexpr int STILL_FRAMES = 500;
constexpr int PLANES_FRAMES = 300;
// Phases 4, 5 and 7 hold the first picture of their animation until this update of the phase.
constexpr int ANIMATION_START = 100;
// Phase 7: the letters of the word come one every HELLO_STEP updates, the fade after HELLO_FRAMES.
constexpr int HELLO_STEP = 100;
// Must stay below 601: at that count the letter index would be 6, past the terminating character
// of the five-letter word.
constexpr int HELLO_FRAMES = 560;
// Phase 8: touches count from this many updates on; the phase ends by itself after FIN_FRAMES.
constexpr int FIN_TOUCH_FRAMES = 180;
constexpr int FIN_FRAMES = 520;

int lastIndex(const Endings::Pictures& list) {
    return static_cast<int>(list.size()) - 1;
}

// The pictures an animation that plays once has passed: it never shows them again, so they go,
// decoded pixels and all (the list keeps its length).
void letGoBefore(Endings::Pictures& list, int shown) {
    // The picture at `shown` itself stays, since it is about to be drawn. Entries already released
    // are simply reset again, so this can run on every update.
    for (int i = 0; i < shown && i < static_cast<int>(list.size()); ++i) list[i].reset();
}

}  // namespace

std::string Endings::PictureList::path(int index) const {
    char text[96];
    // The pattern has to take exactly one int. Index 0 gives the number `first`, and a path longer
    // than 95 characters would be cut.
    std::snprintf(text, sizeof text, pattern, first + index);
    return text;
}

bool Endings::inAtticTapZone(platform::Vec2 p) {
    // Design points, edges excluded, with no limit on the right: (221, 100) is inside, (220, 100)
    // is not.
    return p.x > 220.f && p.y > 80.f && p.y < 200.f;
}

Endings* Endings::create() {
    return platform::Factory::autoreleased<Endings>(&Endings::init);
}

Endings::~Endings() {
    // Covers a layer destroyed without onExit having run; the overlay would otherwise stay in the
    // root scene.
    removeOverlay();
}

bool Endings::init() {
    if (!platform::Layer::init()) return false;
    // Needed before loadEnding, because placePicture positions every sprite from this stored size.
    layoutSize = placement::layoutSize();
    placement::fitToDesignArea(this, layoutSize);
    setTouchEnabled(true, 0, true);

    // Updates per animation picture: at 6, a looping animation moves on every sixth update.
    frameTicks = 6;
    totalFrames = 0;
    phaseFrames = 0;
    phase = 1;
    // The overlay runs its own update; made before ours, it is updated first in every frame, so the
    // end of a fade shows here on the frame it happens.
    fade = platform::RefPtr<FadeInOut>::adopt(FadeInOut::create());
    if (!fade) return false;
    loadEnding();
    scheduleUpdate();
    return true;
}

void Endings::onExit() {
    // The overlay sits in the root scene, not under this layer: it leaves with the layer.
    removeOverlay();
    platform::Layer::onExit();
}

void Endings::removeOverlay() {
    if (fade) fade->removeFromParent();
}

platform::RefPtr<platform::Sprite> Endings::picture(const std::string& path) {
    platform::RefPtr<platform::Sprite> sprite = platform::Sprite::create(path);
    // Takes the texture out of the cache so that the sprites alone decide how long the picture
    // lives; resetting them on a phase change then frees it.
    if (sprite) platform::Director::getInstance()->getTextureCache().removeTexture(sprite->getTexture());
    return sprite;
}

Endings::Pictures Endings::pictures(const PictureList& list) {
    // The list always has `count` entries, with null for a picture that could not be loaded, so
    // animation indices stay valid. show and placePicture both accept null.
    Pictures out(static_cast<std::size_t>(list.count));
    for (int i = 0; i < list.count; ++i) out[i] = picture(list.path(i));
    return out;
}

void Endings::placePicture(platform::Sprite* sprite, float x, float y) const {
    placement::setAtPoint(sprite, x, y, layoutSize);
}

void Endings::show(platform::Sprite* sprite, int zOrder) {
    if (sprite) addChild(sprite, zOrder);
}

void Endings::showAt(platform::Sprite* sprite, int zOrder, float x, float y) {
    placePicture(sprite, x, y);
    show(sprite, zOrder);
}

// Has to list what loadEnding reads for the same phase: a picture left out here is not decoded
// ahead and costs its time at the phase change instead.
std::vector<std::string> Endings::phasePictures(int aPhase) {
    std::vector<std::string> paths;
    const auto add = [&paths](const PictureList& list) {
        for (int i = 0; i < list.count; ++i) paths.push_back(list.path(i));
    };
    switch (aPhase) {
        case 1:
            paths = FadeInOut::pictures();
            add(HILLS);
            add(TARANT_WALK);
            add(TEXTS);
            break;
        case 2:
            paths = {LATER_TEXT_PICTURE};
            break;
        case 3:
            paths = {DIAG_BACK_PICTURE, DIAG_FRONT_PICTURE};
            add(TARANT_DIAG);
            break;
        case 4:
            paths = {MOON_PICTURE};
            add(HOMECOMING);
            add(FLY);
            break;
        case 5:
            paths = {ROOM_BACKGROUND_PICTURE};
            add(ROOM_END);
            break;
        case 6:
            paths = {BACK_PLANE_PICTURE, FRONT_PLANE_PICTURE};
            break;
        case 7:
            paths = {ATTIC_PICTURE, ATTIC_OPEN_PICTURE, GIRL_WALK_PICTURE, GIRL_STAND_PICTURE};
            add(TRAPDOOR);
            add(FURNITURE);
            break;
        case 8:
            paths = {FIN_PICTURE, Popup::ARTWORK_PICTURE};
            break;
        default:
            break;
    }
    return paths;
}

// Reads `phase`, which must already be the new one, and expects the previous phase to be unloaded.
void Endings::loadEnding() {
    switch (phase) {
        case 1:
            hillsA = pictures(HILLS);
            // The second copy of each layer shares the first one's picture.
            hillsB.assign(hillsA.size(), nullptr);
            for (std::size_t i = 0; i < hillsA.size(); ++i)
                if (hillsA[i]) hillsB[i] = platform::Sprite::createWithTexture(hillsA[i]->getTexture());
            tarantWalk = pictures(TARANT_WALK);
            texts = pictures(TEXTS);
            // A card shows only once its fade-in starts.
            for (const auto& card : texts)
                if (card) card->setOpacity(0);
            textIndex = 0;
            textFrames = 0;
            break;
        case 2:
            laterText = picture(LATER_TEXT_PICTURE);
            if (laterText) {
                const platform::Size s = laterText->getContentSize();
                // Leaves 5 points free to the right and below: a 100 x 20 picture gets its
                // top-left corner at (215, 215).
                placePicture(laterText, 320.f - s.width - 5.f, 240.f - s.height - 5.f);
            }
            break;
        case 3:
            diagBack = picture(DIAG_BACK_PICTURE);
            diagFront = picture(DIAG_FRONT_PICTURE);
            tarantDiag = pictures(TARANT_DIAG);
            break;
        case 4:
            moon = picture(MOON_PICTURE);
            homecoming = pictures(HOMECOMING);
            flyFrames = pictures(FLY);
            break;
        case 5:
            roomBackground = picture(ROOM_BACKGROUND_PICTURE);
            placePicture(roomBackground, 0.f, 0.f);
            roomEnd = pictures(ROOM_END);
            for (const auto& p : roomEnd) placePicture(p, 139.f, 55.f);
            break;
        case 6:
            backPlane = picture(BACK_PLANE_PICTURE);
            frontPlane = picture(FRONT_PLANE_PICTURE);
            placePicture(backPlane, 0.f, 0.f);
            placePicture(frontPlane, 0.f, 0.f);
            SFX::volumeDown();
            break;
        case 7:
            // The attic's own counters and flags start afresh here; updateAttic and onTouchEnded
            // only move them forward.
            trapFrames = 0;
            furnitureFrames = 0;
            helloFrames = 0;
            trapOpen = false;
            girlWalking = false;
            furnitureFalling = false;
            word = "hello";
            attic = picture(ATTIC_PICTURE);
            atticOpen = picture(ATTIC_OPEN_PICTURE);
            placePicture(attic, 0.f, 0.f);
            placePicture(atticOpen, 0.f, 0.f);
            girlWalk = picture(GIRL_WALK_PICTURE);
            // The strip holds its frames side by side, so the width of one is measured while the
            // sprite still covers the whole strip, before the rect cuts it down to the first
            // frame.
            girlFrameWidth = girlWalk ? girlWalk->getContentSize().width / GIRL_WALK_FRAMES : 0.f;
            if (girlWalk)
                girlWalk->setTextureRect(0.f, 0.f, girlFrameWidth, girlWalk->getContentSize().height);
            placePicture(girlWalk, GIRL_START_X, GIRL_Y);
            girlX = GIRL_START_X;
            girlStand = picture(GIRL_STAND_PICTURE);
            placePicture(girlStand, GIRL_START_X, GIRL_Y);
            trapdoor = pictures(TRAPDOOR);
            for (const auto& p : trapdoor) placePicture(p, 0.f, 0.f);
            furniture = pictures(FURNITURE);
            break;
        case 8:
            finPicture = picture(FIN_PICTURE);
            if (finPicture) {
                const platform::Size s = finPicture->getContentSize();
                placePicture(finPicture, 315.f - s.width, 235.f - s.height);
            }
            artworkPopup = platform::RefPtr<Popup>::adopt(Popup::createArtworkPopup(this));
            // The popup appears only if the artwork was still locked. The cleared flag lives in
            // the record in memory until finish saves it, so a later ending on the same record
            // shows no popup.
            if (DataArchive* data = DataArchive::sharedInstance(); data->artworkLocked[ARTWORK]) {
                data->artworkLocked[ARTWORK] = false;
                if (artworkPopup) artworkPopup->showPopup(ARTWORK);
            }
            break;
        default:
            break;
    }
    // When update makes the phase change, it still increments this afterwards, so phases 2 to 8
    // see t = 1 on their first update, while phase 1 sees 0.
    phaseFrames = 0;
}

// Must run before `phase` is advanced, as it picks the members to free by it. The children go
// first, so that the layer no longer holds the sprites when the members let go.
void Endings::unloadEnding() {
    removeAllChildren();
    switch (phase) {
        case 1:
            hillsA.clear();
            hillsB.clear();
            tarantWalk.clear();
            texts.clear();
            break;
        case 2:
            laterText.reset();
            break;
        case 3:
            diagBack.reset();
            diagFront.reset();
            tarantDiag.clear();
            break;
        case 4:
            moon.reset();
            homecoming.clear();
            flyFrames.clear();
            break;
        case 5:
            roomBackground.reset();
            roomEnd.clear();
            break;
        case 6:
            backPlane.reset();
            frontPlane.reset();
            break;
        case 7:
            attic.reset();
            atticOpen.reset();
            girlWalk.reset();
            girlStand.reset();
            trapdoor.clear();
            furniture.clear();
            break;
        case 8:
            finPicture.reset();
            if (artworkPopup) artworkPopup->releaseDatas();
            artworkPopup.reset();
            break;
        default:
            break;
    }
}

// The next phase's pictures are decoded ahead while the screen darkens.
void Endings::fadeToBlack() {
    // The phase methods call this on every update once their time is up. fadingIn stays set
    // through the black, so only the first call starts the fade and the prefetch.
    if (fade->fadingIn) return;
    fade->fadeIn(FADE_FRAMES);
    platform::Director::getInstance()->getTextureCache().prefetch(phasePictures(phase + 1));
}

void Endings::finish() {
    MainScene::quitScreen = true;
    // updateFin calls this on every update past its limit and a touch can call it too; the flag
    // keeps the save to one.
    if (finished) return;
    finished = true;
    SaveData::shareData()->saveDataArchive();
}

void Endings::update(float) {
    // The picture is rebuilt from nothing each time, so a sprite is visible only if its phase
    // shows it in this update. Several share z order 0 and rely on the order of the show calls.
    removeAllChildren();

    const int t = phaseFrames;
    // totalFrames is not reset between phases, so a looping animation may enter its phase at any
    // picture of the loop.
    const int n = totalFrames / frameTicks;
    switch (phase) {
        case 1:
            updateLandscape(t, n);
            break;
        case 2:
            updateLaterText(t);
            break;
        case 3:
            updateDiagonalWalk(t, n);
            break;
        case 4:
            updateHomecoming(t, n);
            break;
        case 5:
            updateRoomEnd(t);
            break;
        case 6:
            updatePlanes(t);
            break;
        case 7:
            updateAttic(t);
            break;
        case 8:
            updateFin(t);
            break;
        default:
            break;
    }

    // A fade to black has just ended: the next phase starts behind a fade from black.
    if ((fade->fadingIn || fade->fadingOut) && fade->fadeDone) {
        // Only a fade-in gets here, as a fade-out has cleared fadingOut by its last frame. The
        // order matters: unload by the old number, advance, load by the new one, and only then let
        // the overlay clear.
        unloadEnding();
        ++phase;
        loadEnding();
        fade->fadeOut(FADE_FRAMES);
    }

    ++phaseFrames;
    ++totalFrames;
}

void Endings::updateLandscape(int t, int n) {
    for (int i = 0; i < static_cast<int>(hillsA.size()); ++i) {
        // Layer 0 is the nearest and fastest. The walker is at 5, so layers 0 to 2 (10, 8, 6) pass
        // in front of him and those from 3 on (4 and less) behind.
        const int zOrder = (5 - i) * 2;
        // Layer i scrolls left at 1 / (i + 5) points per update and repeats every 320 points.
        const float s = static_cast<float>(t) / static_cast<float>(i + 5);
        const float whole = std::floor(s);
        // For layer 0 at t = 1603, s is 320.6: the whole part wraps to 0 and x is -0.6, with the
        // second copy at 319.4 closing the gap on the right.
        const float x = -static_cast<float>(static_cast<long>(whole) % 320) - (s - whole);
        for (platform::Sprite* layer : {hillsA[i].get(), hillsB[i].get()}) {
            if (!layer) continue;
            const float y = 240.f - layer->getContentSize().height;
            showAt(layer, zOrder, layer == hillsA[i].get() ? x : 320.f + x, y);
        }
    }

    showAt(tarantWalk[n % TARANT_WALK.count], 5, static_cast<float>(t) / 24.f, 150.f);

    // Once the last card is gone the landscape keeps moving while the screen darkens.
    if (textIndex >= static_cast<int>(texts.size())) return;
    platform::Sprite* card = texts[textIndex];
    show(card, 20);
    if (t < TEXTS_START) return;

    const double interval = platform::Director::getInstance()->getAnimationInterval();
    // d is about one second in updates, at most 60. With d = 60 a card fades in over 60 updates,
    // starts to fade out after 360 (600 from LONG_CARD on) and gives way at 421, having been drawn
    // once at opacity 0.
    const int d = static_cast<int>(std::min(std::floor(1.0 / interval), 60.0));
    const int hold = 6 * d + (textIndex >= LONG_CARD ? 4 * d : 0);
    const float v =
        textFrames <= hold
            ? placement::smoothStepLinear(0.f, 1.f, static_cast<float>(textFrames) / static_cast<float>(d))
            : 1.f - placement::smoothStepLinear(
                        0.f, 1.f, static_cast<float>(textFrames - hold) / static_cast<float>(d));
    if (card) {
        card->setOpacity(static_cast<std::uint8_t>(static_cast<int>(255.f * v) & 0xFF));
        const platform::Size s = card->getContentSize();
        placePicture(card, 160.f - s.width / 2.f, 120.f - s.height / 2.f);
    }
    // Counted even when the card's picture is missing, so the sequence still reaches its fade.
    ++textFrames;
    if (textFrames >= hold + d + 1 && !fade->fadingIn) {
        ++textIndex;
        textFrames = 0;
        if (textIndex == static_cast<int>(texts.size())) fadeToBlack();
    }
}

void Endings::updateLaterText(int t) {
    show(laterText, 0);
    if (t > STILL_FRAMES) fadeToBlack();
}

void Endings::updateDiagonalWalk(int t, int n) {
    showAt(diagBack, 0, 0.f, 0.f);
    const double x = t * 0.25;
    // Climbs 3 points for every 4 to the right, the slope of the design area's diagonal: t = 0
    // gives (0, 130), t = 320 gives (80, 70).
    const double y = 240.0 - (t * 240.0 / 320.0) * 0.25 - 110.0;
    showAt(tarantDiag[n % TARANT_DIAG.count], 5, static_cast<float>(x), static_cast<float>(y));
    showAt(diagFront, 10, 0.f, 10.f);
    if (t > STILL_FRAMES) fadeToBlack();
}

void Endings::updateHomecoming(int t, int n) {
    showAt(moon, 0, 0.f, 0.f);
    const int last = lastIndex(homecoming);
    // Holds picture 0 up to t = 100, then advances every 6 updates: t = 112 shows picture 2. The
    // last one stays up during the fade it triggers.
    const int shown = t < ANIMATION_START ? 0 : std::min((t - ANIMATION_START) / frameTicks, last);
    letGoBefore(homecoming, shown);
    showAt(homecoming[shown], 0, 0.f, 0.f);
    if (shown == last) fadeToBlack();
    showAt(flyFrames[n % FLY.count], 5, 30.f, 160.f);
}

void Endings::updateRoomEnd(int t) {
    show(roomBackground, 0);
    const int last = lastIndex(roomEnd);
    // Same timing as the homecoming animation; these pictures were placed in loadEnding, so they
    // only need showing.
    const int shown = t < ANIMATION_START ? 0 : std::min((t - ANIMATION_START) / frameTicks, last);
    letGoBefore(roomEnd, shown);
    show(roomEnd[shown], 0);
    if (shown == last) fadeToBlack();
}

void Endings::updatePlanes(int t) {
    show(backPlane, 0);
    show(frontPlane, 0);
    // fadeToBlack guards itself, but the sound calls do not: without the fadingIn test the music
    // would be started again on every update of the fade. The volume raised here was lowered when
    // the phase was loaded.
    if (t > PLANES_FRAMES && !fade->fadingIn) {
        fadeToBlack();
        SFX::volumeUp();
        SFX::playBGM(SFX::BGM_ROOM);
    }
}

void Endings::updateAttic(int t) {
    show(attic, 0);
    if (trapOpen) show(atticOpen, 0);

    // The stages are tested from the latest to the earliest, because the flags stay set: trapdoor,
    // then waiting for a tap, then the walk, then the furniture and the word.
    if (furnitureFalling) {
        const int last = lastIndex(furniture);
        const int shown = std::min(furnitureFrames / frameTicks, last);
        letGoBefore(furniture, shown);
        showAt(furniture[shown], 0, 139.f, 0.f);
        // Counting starts at 1 on the first update with the last picture, so letters fall on 1,
        // 101, 201 and so on, and the fade begins at 561.
        if (shown == last && !fade->fadingIn) {
            ++helloFrames;
            if (helloFrames > HELLO_FRAMES) {
                fadeToBlack();
            } else if (helloFrames % HELLO_STEP == 1) {
                // One letter of the word every HELLO_STEP updates; the sixth call gets the string's
                // terminating character, which plays nothing.
                SFX::playLetter(word.c_str()[helloFrames / HELLO_STEP]);
            }
        }
        ++furnitureFrames;
    } else if (trapOpen) {
        if (girlWalking) {
            girlX += 1.f;
            if (girlWalk) {
                const int frame = (t / 6) % GIRL_WALK_FRAMES;
                girlWalk->setTextureRect(static_cast<float>(frame) * girlFrameWidth, 0.f, girlFrameWidth,
                                         girlWalk->getTextureRect().size.height);
            }
            showAt(girlWalk, 0, girlX, GIRL_Y);
            // The walk ends here: the next update takes the furniture branch, so the volume is
            // lowered once and the girl's sprites are no longer shown.
            if (girlX >= GIRL_STOP_X) {
                SFX::volumeDown();
                furnitureFalling = true;
            }
        } else {
            show(girlStand, 0);
        }
    } else {
        const int last = lastIndex(trapdoor);
        // trapFrames counts every update of the phase, so the door jumps to its last picture at once
        // when the hold ends.
        const int shown =
            t < ANIMATION_START ? 0 : std::min(static_cast<int>(std::floor(trapFrames * 1.5)), last);
        // With t = 100 trapFrames is 99, giving 148 before the cap at the last index; the pictures
        // skipped by the jump are released here together.
        letGoBefore(trapdoor, shown);
        show(trapdoor[shown], 0);
        // From now on a tap in the zone counts, and the next update shows the open attic in place
        // of the trapdoor.
        if (shown == last) trapOpen = true;
        ++trapFrames;
    }
}

void Endings::updateFin(int t) {
    show(finPicture, 0);
    if (artworkPopup) {
        show(artworkPopup->sprite, 0);
        artworkPopup->updatePopup();
    }
    // Stays true until the screen is left, so finish is called repeatedly.
    if (t > FIN_FRAMES) finish();
}

bool Endings::onTouchBegan(platform::Touch*) {
    // Claiming the touch is what makes its onTouchEnded arrive.
    return true;
}

void Endings::onTouchEnded(platform::Touch* touch) {
    const platform::Vec2 p = placement::touchToDesign(touch->getLocation(), this, layoutSize);
    // A tap made before the trapdoor is open is dropped, not remembered, and without a tap the
    // phase does not end.
    if (phase == 7 && trapOpen && inAtticTapZone(p)) girlWalking = true;
    if (phase == 8 && phaseFrames > FIN_TOUCH_FRAMES) finish();
}
