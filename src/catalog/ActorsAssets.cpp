// The files of the companions, the fireflies and the scenery actors: the frog pond, the waterfall, the
// cocoons, the rain, the stack puzzle and the first world's intro beams.
#include "catalog/AssetBuilder.h"

#include "actors/Cascade.h"
#include "actors/Cocons.h"
#include "actors/Froggs.h"
#include "actors/IntroWorld.h"
#include "actors/Luciole.h"
#include "actors/LuciolesDeco.h"
#include "actors/MrBug.h"
#include "actors/MrCat.h"
#include "actors/Rain.h"
#include "actors/TrioCroco.h"

using Entry = AssetBuilder::Entry;
using Layout = AssetBuilder::Layout;
using Art = AssetBuilder::Art;

namespace {

// The pond of screen 3. The frogs' frames are 16 points square, so that the tap areas of the three
// frogs 17 points apart do not overlap; the water reaches down to the bottom edge, the upper layer
// wider by the 16 points it drifts.
void addPond(AssetBuilder& b) {
    Entry& frogs = b.add(Froggs::SHEET_PICTURE, Art::FROG_SHEET, 16.f * Froggs::SHEET_COLUMNS,
                         16.f * Froggs::SHEET_ROWS);
    frogs.layout = Layout::GRID;
    frogs.columns = Froggs::SHEET_COLUMNS;
    frogs.rows = Froggs::SHEET_ROWS;
    frogs.label = std::string(Froggs::LETTERS, Froggs::FROG_COUNT);
    Entry& branch = b.add(Froggs::BRANCH_PICTURE, Art::BRANCH, 90.f * Froggs::BRANCH_FRAMES, 26.f);
    branch.layout = Layout::STRIP;
    branch.columns = Froggs::BRANCH_FRAMES;
    branch.widerThanHigh = true;
    b.add(Froggs::WATER0_PICTURE, Art::POND_WATER, 320.f, 80.f).index = 0;
    b.add(Froggs::WATER1_PICTURE, Art::POND_WATER, 336.f, 70.f).index = 1;
    for (char c : Froggs::LETTERS) b.add(Froggs::letterPath(c), Art::LETTER, 16.f, 16.f).index = c - 'a';
}

void addWaterfall(AssetBuilder& b) {
    for (int i = 0; i < Cascade::FRAME_COUNT; ++i) {
        Entry& e = b.add(Cascade::framePath(i), Art::WATERFALL_FRAME, 40.f, 200.f);
        e.frame = i + 1;
        e.frameCount = Cascade::FRAME_COUNT;
    }
}

// Each cocoon a little narrower than the smallest gap between two of them (27 points).
void addCocoons(AssetBuilder& b) {
    for (char c : Cocons::LETTERS) b.add(Cocons::cocoonPath(c), Art::COCOON, 24.f, 32.f).index = c - 'a';
}

void addRain(AssetBuilder& b) {
    b.add(Rain::DROP_PICTURE, Art::RAIN_DROP, 4.f, 10.f);
    for (int s = Rain::FIRST_SCREEN; s <= Rain::LAST_SCREEN; ++s) {
        if (Rain::usesDrops(s)) continue;
        for (int i = 0; i < Rain::IMPACT_COUNT; ++i) {
            Entry& e = b.add(Rain::impactPath(s, i), Art::RAIN_IMPACT);
            e.layout = Layout::FULL_SCREEN;
            e.index = s;
            e.frame = i + 1;
            e.frameCount = Rain::IMPACT_COUNT;
        }
    }
    for (int i = 0; i < Rain::SHEET_COUNT; ++i) {
        Entry& e = b.add(Rain::sheetPath(i), Art::RAIN_SHEET);
        e.layout = Layout::FULL_SCREEN;
        e.frame = i + 1;
        e.frameCount = Rain::SHEET_COUNT;
    }
}

void addStack(AssetBuilder& b) {
    struct Item {
        const char* path;
        const char* name;
        float w, h;
    };
    const Item items[] = {{TrioCroco::POTATO_PICTURE, "potato", 22.f, 14.f},
                          {TrioCroco::FRUIT_PICTURE, "fruit", 20.f, 16.f},
                          {TrioCroco::BUSH_PICTURE, "bush", 26.f, 18.f}};
    for (int i = 0; i < 3; ++i) {
        Entry& e = b.add(items[i].path, Art::STACK_ITEM, items[i].w, items[i].h);
        e.index = i;
        e.label = items[i].name;
    }
}

// Beams 28 points wide: from x 146 to 191 together, over the falling hero's frame at x 148.
void addIntroBeams(AssetBuilder& b) {
    for (int i = 0; i < IntroWorld::BEAM_COUNT; ++i)
        b.add(IntroWorld::beamPath(i), Art::LIGHT_BEAM, 28.f, 210.f).index = i;
}

}  // namespace

void addActors(AssetBuilder& b) {
    addPond(b);
    addWaterfall(b);
    addCocoons(b);
    addRain(b);
    addStack(b);
    addIntroBeams(b);
}

// The collectable firefly and the decorative one. The hint a tap near a hidden firefly plays is one
// of the effects (addSounds).
void addFireflies(AssetBuilder& b) {
    b.add(Luciole::PICTURE, Art::FIREFLY, 10, 10).index = 0;
    b.add(LuciolesDeco::PICTURE, Art::FIREFLY, 8, 8).index = 1;
}

// The cat stands on one frame and walks or runs on three of the same width, side by side; the fly
// flaps through ten pictures of one size for each side.
void addCompanions(AssetBuilder& b) {
    constexpr float kCatWidth = 24, kCatHeight = 18, kFlyWidth = 16, kFlyHeight = 12;
    for (int pose = 0; pose < MrCat::kPoseCount; ++pose) {
        const int frames = pose < 2 ? 1 : MrCat::kMotionFrames;
        Entry& e = b.add(MrCat::kPosePictures[pose], Art::CAT_POSE, kCatWidth * float(frames), kCatHeight);
        e.layout = frames > 1 ? Layout::STRIP : Layout::ANY;
        e.columns = frames;
        e.index = pose;
    }
    for (int side = 0; side < 2; ++side) {
        for (int n = 1; n <= MrBug::kFlapFrames; ++n) {
            Entry& e = b.add(MrBug::picturePath(side == 0 ? MrBug::LEFT : MrBug::RIGHT, n), Art::FLY_FRAME,
                             kFlyWidth, kFlyHeight);
            e.index = side;
            e.frame = n;
            e.frameCount = MrBug::kFlapFrames;
        }
    }
}
