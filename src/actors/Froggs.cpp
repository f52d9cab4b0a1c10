/*
 * Runs the frog pond: its scenery, the frogs' songs and the finale that a correct song sets off. A
 * tap puts the frog's letter into the ring and starts its song; updateFrog animates the song and
 * checks the ring when it ends. A match clears listening, which switches each frog from tapped
 * songs to the finale, and finaleFrames then times the frogs' turns until solved is set. The
 * scenery keeps moving whatever state the song is in.
 */
#include "actors/Froggs.h"

#include <algorithm>
#include <cstdint>

#include "actors/TapAreas.h"
#include "musicom/Musicom.h"
#include "shared/Placement.h"

using platform::Rect;
using platform::Size;
using platform::Sprite;
using platform::Vec2;

namespace {

// The easing of the pond's curves.
float eased(float t) {
    return placement::smoothStepEased(0.f, 1.f, t);
}

std::uint8_t opacityOf(float value) {
    return static_cast<std::uint8_t>(static_cast<int>(value));
}

// A shimmer of `period` frames: up over the first half, down over the second, 0..1.
float shimmer(int c, int period) {
    // For a period of 600, frames 150 and 450 both sit halfway through their half. At frame 300
    // the remainder is 0 and the falling branch gives 1, so the peak is continuous.
    const int half = period / 2;
    const float up = eased(static_cast<float>(c % half) / static_cast<float>(half));
    return c % period < half ? up : 1.f - up;
}

}  // namespace

std::string Froggs::letterPath(char c) {
    return std::string("Images/musicom/") + c + ".png";
}

Vec2 Froggs::zoomedTapToPicture(Vec2 tap, Vec2 scale, Size layout) {
    // The touch conversion divides the window point by the layer's scale without undoing the
    // scaling about the window centre; the picture point follows from how setAtPoint places it.
    const double w = layout.width, h = layout.height;
    const double dw = placement::DESIGN_SIZE.width, dh = placement::DESIGN_SIZE.height;
    // Undoes the zoom about the window centre. With a 480 x 320 layout and scale 2, the window
    // centre arrives as tap (120, 160) and gives x = 120 - 240 + 320 - 120 = 80 and y = 160 - 240
    // + 160 + 80 = 160.
    const double x = tap.x - w / 2.0 + dw - w / (2.0 * scale.x);
    const double y = tap.y - dh + h / 2.0 + h / (2.0 * scale.y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 Froggs::pictureToScreen(Vec2 p, Vec2 scale, Size layout) {
    const double w = layout.width, h = layout.height;
    const double dw = placement::DESIGN_SIZE.width, dh = placement::DESIGN_SIZE.height;
    // Window offsets from the centre, as the layer draws the point.
    const double dx = scale.x * (p.x + w / 2.0 - dw);
    const double dy = scale.y * (h / 2.0 - p.y);
    // Back to the design frame as it is drawn unzoomed (scale W / 320, H / 240).
    const double x = (dx + w / 2.0) * dw / w;
    const double y = dh - (h / 2.0 + dy) * dh / h;
    return {static_cast<float>(x), static_cast<float>(y)};
}

bool Froggs::leavesZoom(Vec2 p) {
    // Points with x from 30 to 280 and y of 120 or more stay in the zoom, both limits included.
    return p.x < 30.f || p.x > 280.f || p.y < 120.f;
}

float Froggs::jumpHeight(int f) {
    // The rise and the fall each take 20 frames whatever SING_FRAME is, so the two halves meet at
    // the top only while SING_FRAME is 20.
    if (f <= SING_FRAME) return eased(static_cast<float>(f) / 20.f);
    return 1.f - eased(static_cast<float>(f - SING_FRAME) / 20.f);
}

Froggs* Froggs::create(platform::Layer* layer) {
    return platform::Factory::retained<Froggs>(&Froggs::initFroggs, layer);
}

bool Froggs::initFroggs(platform::Layer* aLayer) {
    if (!aLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    Sprite* sheet = Sprite::create(SHEET_PICTURE);
    const Size sheetSize = sheet ? sheet->getContentSize() : Size{};
    // The sheet holds one row per frog and one column per pose. Without the sheet the frame size,
    // and with it the tap areas, is 0.
    frameWidth = sheetSize.width / static_cast<float>(SHEET_COLUMNS);
    frameHeight = sheetSize.height / static_cast<float>(SHEET_ROWS);
    for (int j = 0; j < FROG_COUNT; ++j) {
        Frog& frog = frogs[j];
        frog.rest = REST[j];
        frog.letter = LETTERS[j];
        frog.songFrames = 0;
        frog.singing = false;
        // The first frog takes over the sprite that was loaded to measure the sheet.
        frog.sprite = j == 0 ? sheet : Sprite::create(SHEET_PICTURE);
        if (frog.sprite)
            frog.sprite->setTextureRect(0.f, static_cast<float>(j) * frameHeight, frameWidth, frameHeight);
        placement::setAtPoint(frog.sprite, frog.rest.x, frog.rest.y, layoutSize);
        frog.letterSprite = Sprite::create(letterPath(frog.letter));
        // Letters hang 3.5 frame heights above their frogs, raised by a further 0, 5, 10 or 15
        // points in turn so that neighbours are staggered.
        placement::setAtPoint(frog.letterSprite, frog.rest.x,
                              frog.rest.y - 3.5f * frameHeight - 5.f * static_cast<float>(j % 4), layoutSize);
        if (frog.letterSprite) {
            frog.letterSprite->setOpacity(0);
            // Scale 0 keeps a letter out of sight until its frog sings, even in the finale, which
            // sets the opacity of every letter.
            frog.letterSprite->setScale(0.f);
        }
    }
    branch = Sprite::create(BRANCH_PICTURE);
    if (branch) {
        const Size s = branch->getContentSize();
        branchFrame = {s.width / static_cast<float>(BRANCH_FRAMES), s.height};
        branch->setTextureRect(0.f, 0.f, branchFrame.width, branchFrame.height);
        placement::setAtPoint(branch, BRANCH_POSITION.x, BRANCH_POSITION.y, layoutSize);
    }
    water0 = Sprite::create(WATER0_PICTURE);
    if (water0)
        placement::setAtPoint(water0, 0.f, placement::DESIGN_SIZE.height - water0->getContentSize().height,
                              layoutSize);
    water1 = Sprite::create(WATER1_PICTURE);
    if (water1)
        placement::setAtPoint(water1, 0.f, placement::DESIGN_SIZE.height - water1->getContentSize().height,
                              layoutSize);
    pondFrames = 0;
    waterShift = 0.f;
    emptyRing();
    solved = rewarded = false;
    finaleFrames = 0;
    listening = true;
    heardQueen = false;
    return true;
}

void Froggs::emptyRing() {
    std::fill(std::begin(ring), std::end(ring), '0');
    ringPos = 0;
}

std::vector<std::string> Froggs::pictures() {
    std::vector<std::string> paths = {WATER0_PICTURE, WATER1_PICTURE, BRANCH_PICTURE, SHEET_PICTURE};
    for (char letter : LETTERS) paths.push_back(letterPath(letter));
    return paths;
}

void Froggs::addFroggsToLayer() {
    layer->addChild(water0, SCENERY_Z_ORDER);
    layer->addChild(water1, SCENERY_Z_ORDER);
    layer->addChild(branch, SCENERY_Z_ORDER);
    for (Frog& frog : frogs) {
        layer->addChild(frog.sprite, FROG_Z_ORDER);
        layer->addChild(frog.letterSprite, FROG_Z_ORDER);
        frog.singing = false;
    }
    // Showing the pond again drops a half-entered song, along with the singing flags cleared
    // above.
    emptyRing();
}

void Froggs::setFroggsVisible(bool visible) {
    for (Sprite* s : {branch.get(), water0.get(), water1.get()}) {
        if (s) s->setVisible(visible);
    }
    for (Frog& frog : frogs) {
        for (Sprite* s : {frog.sprite.get(), frog.letterSprite.get()}) {
            // Once rewarded, the frogs and letters stay hidden while the branch and water still
            // follow visible.
            if (s) s->setVisible(visible && !rewarded);
        }
    }
}

Rect Froggs::frogArea(int j) const {
    return {frogs[j].rest, {frameWidth, frameHeight}};
}

Vec2 Froggs::freeTapPoint(int j) const {
    Rect areas[FROG_COUNT];
    for (int k = 0; k < FROG_COUNT; ++k) areas[k] = frogArea(k);
    return TapAreas::freePoint(areas, FROG_COUNT, j);
}

bool Froggs::handleTap(Vec2 point) {
    if (!listening || rewarded) return false;
    for (int j = 0; j < FROG_COUNT; ++j) {
        Frog& frog = frogs[j];
        if (frog.singing || !TapAreas::holds(frogArea(j), point)) continue;
        frog.singing = true;
        frog.songFrames = 0;
        // The letter is stored at the tap, not when it is sung, so the ring follows tap order and
        // may already hold later letters when an earlier song ends.
        ring[ringPos] = frog.letter;
        ringPos = (ringPos + 1) % RING_LENGTH;
        return true;
    }
    return false;
}

void Froggs::updateScenery() {
    const int c = pondFrames;
    if (branch && c % BRANCH_FRAME_TICKS == 0) {
        // Evaluated left to right: the tick count becomes a frame number, then wraps at
        // BRANCH_FRAMES.
        const int shown = c / BRANCH_FRAME_TICKS % BRANCH_FRAMES;
        branch->setTextureRect(branchFrame.width * static_cast<float>(shown), 0.f, branchFrame.width,
                               branchFrame.height);
    }
    // The periods differ so that the layers drift out of step: the two water pictures are both at
    // 0 only every 3000 frames.
    if (water0) water0->setOpacity(opacityOf(255.f * shimmer(c, 600)));
    if (water1) water1->setOpacity(opacityOf(255.f * shimmer(c, 500)));
    // Slides the second water picture up to 16 points to the right and back.
    waterShift = 16.f * shimmer(c, 700);
    if (water1)
        placement::setAtPoint(water1, waterShift,
                              placement::DESIGN_SIZE.height - water1->getContentSize().height, layoutSize);
    pondFrames += 1;
}

void Froggs::showFrog(int j, int column, float y) {
    Sprite* s = frogs[j].sprite;
    if (!s) return;
    // The column picks the pose and the row the frog; only y varies, since frogs jump straight up.
    s->setTextureRect(frameWidth * static_cast<float>(column), frameHeight * static_cast<float>(j),
                      frameWidth, frameHeight);
    placement::setAtPoint(s, frogs[j].rest.x, y, layoutSize);
}

bool Froggs::updateFrog(int j) {
    Frog& frog = frogs[j];
    // Each pose lasts 4 frames: f = 3 gives column 0 and f = 4 column 1. The minimum holds the
    // last pose, as f keeps growing while a frog drops in the finale.
    const auto column = [](int f) { return std::min(5 * f / 20, SHEET_COLUMNS - 1); };
    if (!listening) {
        // The final song: the letters fade, each frog jumps in its turn and drops out of sight.
        if (frog.letterSprite) {
            const float fade =
                eased(static_cast<float>(finaleFrames) / static_cast<float>(LETTER_FADE_FRAMES));
            frog.letterSprite->setOpacity(opacityOf(255.f - 255.f * fade));
        }
        const bool started = finaleFrames >= FINALE_SPACING * j;
        // Holding the count at 0 keeps a waiting frog at rest and discards a song it was in the
        // middle of when the finale began.
        if (!started) frog.songFrames = 0;
        const int f = frog.songFrames;
        float y = frog.rest.y - 2.5f * frameHeight * jumpHeight(f);
        // y grows downwards, so this is the fall: 10 frames past SONG_FRAMES the frog is 40 points
        // lower.
        if (f >= SONG_FRAMES) y += 4.f * static_cast<float>(f - SONG_FRAMES);
        showFrog(j, column(f), y);
        if (f == SING_FRAME) Musicom::playLetterSound(frog.letter);
        if (started) frog.songFrames += 1;
        return true;
    }
    if (!frog.singing) {
        showFrog(j, 0, frog.rest.y);
        return true;
    }
    const int f = frog.songFrames;
    showFrog(j, column(f), frog.rest.y - 2.5f * frameHeight * jumpHeight(f));
    if (f == SING_FRAME) Musicom::playLetterSound(frog.letter);
    if (f >= SING_FRAME && f <= SONG_FRAMES && frog.letterSprite) {
        // The letter grows and appears as the frog comes down, and stays shown after the song.
        const float t = eased(static_cast<float>(f - SING_FRAME) / 20.f);
        frog.letterSprite->setOpacity(opacityOf(255.f * t));
        frog.letterSprite->setScale(t);
    }
    if (f == SONG_FRAMES) {
        frog.singing = false;
        // Until heardQueen is set, even the right song has no effect.
        if (heardQueen && Musicom::checkIfValid(WORD, ring, RING_LENGTH)) {
            listening = false;
            // Frog 0 starts the finale at once and never passes through the waiting branch that
            // zeroes the others, so its count is cleared here.
            frogs[0].songFrames = 0;
            frogs[0].singing = false;
            // False ends the whole update, so finaleFrames is still 0 when the next frame starts
            // the finale for all frogs together.
            return false;
        }
    }
    frog.songFrames += 1;
    return true;
}

void Froggs::updateFroggs() {
    updateScenery();
    if (rewarded) {
        for (Frog& frog : frogs) {
            if (frog.sprite) frog.sprite->setVisible(false);
        }
        return;
    }
    // Tested before this frame's increment, so solved is set one update after finaleFrames reaches
    // FINALE_FRAMES.
    if (finaleFrames > FINALE_FRAMES - 1) solved = true;
    for (int j = 0; j < FROG_COUNT; ++j) {
        if (!updateFrog(j)) return;
    }
    if (!listening) finaleFrames += 1;
}
