// The native entry points as the platform shell calls them: sizes and touches from outside, and the
// saves still being written when the app leaves.
#include "app/NativeEntry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Layer.h"
#include "platform/Touch.h"
#include "platform/null/NullBackend.h"
#include "save/SaveData.h"
#include "support/TempFolder.h"

namespace {

// Claims every touch and counts what it gets.
class TouchCounter : public platform::Layer {
  public:
    // The layer comes back autoreleased, so both tests that use it add it to the running scene at
    // once and then read its counters through the plain pointer without ever releasing it.
    static TouchCounter* make() {
        auto* layer = new TouchCounter();
        layer->init();
        layer->autorelease();
        layer->setTouchEnabled(true, -1000, true);
        return layer;
    }
    bool onTouchBegan(platform::Touch* touch) override {
        ++began;
        last = touch->getLocation();
        return true;
    }
    int began = 0;
    platform::Vec2 last;
};

class NativeEntryTest : public ::testing::Test {
  protected:
    // Every test gets a fresh writable folder, the same one that onDisk looks in, so files left by
    // one test cannot satisfy another.
    void SetUp() override {
        dir = makeTempFolder("musicom-entry");
        ASSERT_FALSE(dir.empty());
        platform::Director::reset();
        platform::null::FakeImageRegistry::instance().clear();
        platform::FileUtils::getInstance().setAssetRoot("");
        platform::FileUtils::getInstance().setWritablePath(dir);
    }
    // The order matters: shutdown finishes any save still being written, and only then may the
    // folder be deleted, or the writer's thread could be working in a folder that is gone. Some
    // tests have already called shutdown themselves, so a second call has to be harmless.
    void TearDown() override {
        native::shutdown();
        platform::FileUtils::getInstance().writer().reset();
        std::filesystem::remove_all(dir);
    }
    // The null backend goes in before the first native call, so no real window or graphics device
    // is needed. After a shutdown this can be called again, as the clamping test does for each
    // size.
    static void start(int width, int height) {
        platform::Director::getInstance()->setBackend(platform::null::makeBackend());
        native::onLoad(nullptr);
        native::rendererReady(width, height);
    }
    static platform::Size frame() {
        return platform::Director::getInstance()->getOpenGLView()->getFrameSize();
    }
    // A save whose write takes a while on the writer's thread.
    static void slowSave() {
        platform::FileUtils::getInstance().writer().start();
        // The hook runs once the temporary file is written and holds the save there for 30 ms, so
        // a caller that did not wait for the writer would find the final file missing.
        SaveData::shareData()->afterTempWritten = [](const std::string&, const std::string&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return true;
        };
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_EQ(SaveData::shareData()->saveDataArchive(), 1);
    }
    bool onDisk(const std::string& name) const {
        return std::filesystem::is_regular_file(std::filesystem::path(dir) / name);
    }
    std::string dir;
};

TEST_F(NativeEntryTest, SurfaceSizesOutOfRangeAreClampedAndPlayGoesOn) {
    struct Case {
        int width, height;
        float takenWidth, takenHeight;
    };
    // Each side is clamped on its own to 1 through 16384, so 0 x -5 becomes 1 x 1, while the last
    // case keeps its valid height of 480. The lowest int is written as a subtraction because
    // 2147483648 does not fit an int before the minus applies.
    for (const Case& c : {Case{2147483647, 1, 16384, 1}, Case{1, 2147483647, 1, 16384}, Case{0, -5, 1, 1},
                          Case{-2147483647 - 1, 480, 1, 480}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        start(c.width, c.height);
        EXPECT_FLOAT_EQ(frame().width, c.takenWidth);
        EXPECT_FLOAT_EQ(frame().height, c.takenHeight);
        for (int i = 0; i < 120; ++i) native::renderFrame();
        // Half a pixel lies inside even a surface one pixel wide or high.
        native::touchBegan(0, 0.5f, 0.5f);
        native::touchEnded(0, 0.5f, 0.5f);
        native::renderFrame();
        native::shutdown();
    }
}

TEST_F(NativeEntryTest, ASecondRendererReadyCallTakesTheNewSurfaceSize) {
    start(800, 480);
    native::renderFrame();
    native::rendererReady(1024, 768);
    EXPECT_FLOAT_EQ(frame().width, 1024.f);
    EXPECT_FLOAT_EQ(frame().height, 768.f);
    EXPECT_FLOAT_EQ(platform::Director::getInstance()->getWinSize().width, 320.f);
    native::rendererReady(2147483647, 768);
    EXPECT_FLOAT_EQ(frame().width, 16384.f);

    // Touches map through the new size.
    native::rendererReady(640, 480);
    TouchCounter* counter = TouchCounter::make();
    platform::Director::getInstance()->getRunningScene()->addChild(counter, 100000);
    native::touchBegan(0, 100.f, 0.f);
    native::touchEnded(0, 100.f, 0.f);
    ASSERT_EQ(counter->began, 1);
    // At 640 pixels for 320 units the scale is 2, so x 100 becomes 50. Pixel y counts down from
    // the top and scene y counts up, so pixel 0 becomes 480 / 2 = 240.
    EXPECT_FLOAT_EQ(counter->last.x, 50.f);
    EXPECT_FLOAT_EQ(counter->last.y, 240.f);
}

TEST_F(NativeEntryTest, TouchesThatAreNotNumbersWithinReachAreDropped) {
    start(640, 480);
    native::renderFrame();
    TouchCounter* counter = TouchCounter::make();
    platform::Director::getInstance()->getRunningScene()->addChild(counter, 100000);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad coordinate is enough to drop a touch, even when the other is a plain 10.
    for (const auto& [x, y] : {std::pair{1e30f, 1e30f}, std::pair{nan, nan}, std::pair{1e30f, 10.f},
                               std::pair{-std::numeric_limits<float>::infinity(), 10.f}}) {
        native::touchBegan(0, x, y);
        native::touchMoved(0, x, y);
        native::touchEnded(0, x, y);
    }
    EXPECT_EQ(counter->began, 0);
    // The same touch id works straight away, so the dropped touches left nothing behind under it.
    native::touchBegan(0, 10.f, 10.f);
    EXPECT_EQ(counter->began, 1);
    // A touch that began properly now ends at an unusable point, and the frames that follow must
    // still run.
    native::touchEnded(0, nan, nan);
    for (int i = 0; i < 60; ++i) native::renderFrame();
}

TEST_F(NativeEntryTest, GoingToTheBackgroundEndingOrShuttingDownFinishesTheSavesBeingWritten) {
    start(640, 480);
    native::renderFrame();
    slowSave();
    native::pause();
    // Checked with no wait in between, so the files can be there only if pause itself waited for
    // the writer.
    EXPECT_TRUE(onDisk("data.dat"));
    EXPECT_TRUE(onDisk("dataBis.dat"));
    native::resume();

    // The back key on the first splash ends the app; that frame returns with the saves on disk.
    std::filesystem::remove(std::filesystem::path(dir) / "data.dat");
    slowSave();
    native::backKey();
    native::renderFrame();
    ASSERT_TRUE(native::hasEnded());
    EXPECT_TRUE(onDisk("data.dat"));

    // Removed again so that the check below cannot pass on the file from the previous save.
    std::filesystem::remove(std::filesystem::path(dir) / "data.dat");
    slowSave();
    native::shutdown();
    EXPECT_TRUE(onDisk("data.dat"));
    EXPECT_FALSE(platform::FileUtils::getInstance().writer().threaded());
}

}  // namespace
