#include <gtest/gtest.h>

#include "platform/AudioEngine.h"
#include "platform/NotificationCenter.h"
#include "platform/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, TheWindowIsAlways240PointsHighWithTheWidthOfTheFrameAspect) {
    struct Case {
        float w, h, expectedWidth, pixelsPerPoint;
    };
    for (const Case& c : {Case{320, 240, 320, 1}, Case{800, 480, 400, 2}, Case{1280, 720, 426.6667f, 3},
                          Case{2048, 1536, 320, 6.4f}, Case{480, 320, 360, 1.3333334f}}) {
        setFrame(c.w, c.h);
        const Size win = director()->getWinSize();
        EXPECT_NEAR(win.width, c.expectedWidth, 1e-3) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(win.height, 240.f);
        EXPECT_NEAR(director()->getOpenGLView()->pixelsPerPoint(), c.pixelsPerPoint, 1e-5);
    }
}

TEST_F(DirectorTest, AStoppedClockRunsNoUpdatesButStillDrainsThePool) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    auto* counter = new Counter();
    counter->autorelease();
    scene->addChild(counter);
    counter->scheduleUpdate();
    EXPECT_TRUE(director()->mainLoop());
    director()->stopAnimation();
    Node::create();
    EXPECT_FALSE(director()->mainLoop());
    EXPECT_EQ(AutoreleasePool::pending(), 0u);
    director()->startAnimation();
    director()->mainLoop();
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(director()->frameCount(), 2u);
}

TEST_F(DirectorTest, AudioReachesTheDeviceWithClampedVolumesAndStopsAfterTheEnd) {
    AudioEngine& audio = director()->getAudioEngine();
    audio.playBackgroundMusic("Sounds/a.ogg");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    audio.setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.f);
    audio.setEffectsVolume(-1.f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.f);
    audio.end();
    audio.playEffect("Sounds/b.wav");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(this->audio()->log().back().op, "shutdown");
}

TEST_F(DirectorTest, NotificationsReachTheirObserversUntilRemoved) {
    auto& centre = NotificationCenter::getInstance();
    int heard = 0;
    int owner = 0;
    centre.addObserver(&owner, "event_come_to_foreground", [&](Ref*) {
        ++heard;
        centre.removeObserver(&owner, "event_come_to_foreground");  // removing itself while notified
    });
    centre.postNotification("other");
    centre.postNotification("event_come_to_foreground");
    centre.postNotification("event_come_to_foreground");
    EXPECT_EQ(heard, 1);
}

}  // namespace
