// The files of the companions.
#include "actors/MrBug.h"
#include "actors/MrCat.h"
#include "catalog/AssetBuilder.h"

using Entry = AssetBuilder::Entry;
using Layout = AssetBuilder::Layout;
using Art = AssetBuilder::Art;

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
