/*
 * Drives the director one main loop at a time and checks what the rest of the engine sees: the
 * window's size in points for a frame in pixels, the updates and pool drain of a loop, the sound
 * state and the notifications. Small nodes in a scene count updates or start sounds, so a test can
 * tell which loop did what. The director, audio engine and notification centre are reached through
 * shared instances, not made by a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/AudioEngine.h"
#include "platform/NotificationCenter.h"
#include "platform/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class DirectorTest : public EngineTest {};

// 240 points high with the width of the frame's aspect on frames at least 4:3; 320 points wide with
// the height of the aspect on narrower ones, so that the design area always fits whole.
TEST_F(DirectorTest, TheWindowHoldsTheWholeDesignAreaWhateverTheFrameAspect) {
    struct Case {
        float w, h, expectedWidth, expectedHeight, pixelsPerPoint;
    };
    // 800 x 480 is wider than 4:3, so the height gives the scale: 480 / 240 = 2 pixels per point
    // and a width of 800 / 2 = 400. 480 x 800 is narrower, so the width does: 480 / 320 = 1.5 and
    // a height of 800 / 1.5 = 533.33. 319 x 240 lies just under 4:3 and already follows the second
    // rule.
    for (const Case& c :
         {Case{320, 240, 320, 240, 1}, Case{800, 480, 400, 240, 2}, Case{1280, 720, 426.6667f, 240, 3},
          Case{2048, 1536, 320, 240, 6.4f}, Case{480, 320, 360, 240, 1.3333334f},
          Case{1280, 1024, 320, 256, 4}, Case{480, 800, 320, 533.3333f, 1.5f},
          Case{319, 240, 320, 240.7524f, 0.996875f}, Case{1, 16384, 320, 5242880, 1.f / 320}}) {
        setFrame(c.w, c.h);
        const Size win = director()->getWinSize();
        EXPECT_NEAR(win.width, c.expectedWidth, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(win.height, c.expectedHeight, 1e-3) << c.w << "x" << c.h;
        const View* view = director()->getOpenGLView();
        EXPECT_NEAR(view->pixelsPerPoint(), c.pixelsPerPoint, 1e-5) << c.w << "x" << c.h;
        // The frame's corners are the window's.
        EXPECT_NEAR(view->pixelToPoint({0, 0}).y, win.height, 1e-3 * win.height);
        // The tolerance grows with the size, since a float cannot hold a thousandth of a point at
        // a height of 5242880.
        EXPECT_NEAR(view->pixelToPoint({c.w, c.h}).x, win.width, 1e-3 * win.width);
        // Point y 0 lands on pixel row h: points count up from the bottom edge, pixels down from
        // the top.
        EXPECT_NEAR(view->pointToPixel({win.width, 0}).y, c.h, 1e-3 * c.h);
    }
    // A frame without a usable size shows the design size.
    for (const Size frame : {Size{0, 240}, Size{320, -1}, Size{std::nanf(""), 240}, Size{INFINITY, 240}}) {
        setFrame(frame.width, frame.height);
        EXPECT_FLOAT_EQ(director()->getWinSize().width, 320.f);
        EXPECT_FLOAT_EQ(director()->getWinSize().height, 240.f);
        EXPECT_FLOAT_EQ(director()->getOpenGLView()->pixelsPerPoint(), 1.f);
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
    // The pool takes over the reference made by new. The scene holds its own from addChild, so the
    // counter outlives the drain at the end of the loop and can still be read below.
    counter->autorelease();
    scene->addChild(counter);
    counter->scheduleUpdate();
    EXPECT_TRUE(director()->mainLoop());
    director()->stopAnimation();
    // Leaves one node in the pool that nobody else holds, so the pending count below shows that
    // the stopped loop drained it.
    Node::create();
    EXPECT_FALSE(director()->mainLoop());
    EXPECT_EQ(AutoreleasePool::pending(), 0u);
    director()->startAnimation();
    director()->mainLoop();
    // Only the first and the third loop count, for the updates and for the frame number alike.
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
    // Asked for after the end, this must not reach the device: the log's last entry has to stay
    // the shutdown.
    audio.playEffect("Sounds/b.wav");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // The local variable audio hides the fixture's method of the same name, hence this->.
    EXPECT_EQ(this->audio()->log().back().op, "shutdown");
}

// The effects of a frame are those its updates started and those of the input handled before it;
// a frame that starts none clears them. The music's track and pause follow what was asked.
TEST_F(DirectorTest, TheLastFrameKeepsTheEffectsItStartedAndTheMusicItsTrackAndPause) {
    struct Player : Node {
        const char* sound = nullptr;
        void update(float) override {
            if (sound) Director::getInstance()->getAudioEngine().playEffect(sound);
        }
    };
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    auto* player = new Player();
    player->autorelease();
    scene->addChild(player);
    player->scheduleUpdate();
    AudioEngine& audio = director()->getAudioEngine();
    using List = std::vector<std::string>;

    audio.playEffect("Sounds/input.wav");  // a tap between two frames
    // The tap's sound is held back until a loop has run, then listed ahead of that loop's own
    // sounds.
    EXPECT_TRUE(audio.effectsOfLastFrame().empty());
    player->sound = "Sounds/update.wav";
    director()->mainLoop();
    EXPECT_EQ(audio.effectsOfLastFrame(), (List{"Sounds/input.wav", "Sounds/update.wav"}));
    player->sound = nullptr;
    director()->mainLoop();
    EXPECT_TRUE(audio.effectsOfLastFrame().empty());

    EXPECT_EQ(audio.backgroundMusicPath(), "");
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPaused());  // nothing to pause
    audio.playBackgroundMusic("Sounds/a.ogg");
    audio.pauseBackgroundMusic();
    EXPECT_EQ(audio.backgroundMusicPath(), "Sounds/a.ogg");
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPaused());
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic("Sounds/b.ogg");
    // A new track starts unpaused even though the one before it was paused.
    EXPECT_FALSE(audio.isBackgroundMusicPaused());
    audio.stopBackgroundMusic();
    EXPECT_EQ(audio.backgroundMusicPath(), "");
}

TEST_F(DirectorTest, NotificationsReachTheirObserversUntilRemoved) {
    auto& centre = NotificationCenter::getInstance();
    int heard = 0;
    // Only its address matters, as the key under which the observer is added and removed.
    int owner = 0;
    centre.addObserver(&owner, "event_come_to_foreground", [&](Ref*) {
        ++heard;
        // The list of observers changes here while the centre is still posting to it. The second
        // post must then find nobody, which keeps heard at 1.
        centre.removeObserver(&owner, "event_come_to_foreground");  // removing itself while notified
    });
    centre.postNotification("other");
    centre.postNotification("event_come_to_foreground");
    centre.postNotification("event_come_to_foreground");
    EXPECT_EQ(heard, 1);
}

}  // namespace
