// The monkey: a seed replays the same run, and its watch catches each kind of fault it is there for
// (control kept away, a walk that never ends, a stuck screen machine, memory that grows), each made
// on purpose in a real headless game.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/MainScene.h"
#include "audio/SFX.h"
#include "drive/HeadlessGame.h"
#include "drive/Monkey.h"
#include "drive/MonkeyWatch.h"
#include "drive/PlayShortcuts.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "world/Game.h"

namespace {

std::string pack() {
    const std::string dir = std::string(MUSICOM_BINARY_DIR) + "/assets";
    return std::filesystem::exists(dir + "/pack.txt") ? dir : std::string();
}

Monkey::Report runMonkey(std::uint64_t seed, long frames, int width = 320, int height = 240) {
    Monkey::Settings settings;
    settings.seed = seed;
    settings.frames = frames;
    settings.options.assetRoot = pack();
    settings.options.frameWidth = width;
    settings.options.frameHeight = height;
    return Monkey(settings).run();
}

TEST(MonkeyTest, ASeedReplaysTheSameRunAndAnotherSeedAnotherOne) {
    const Monkey::Report first = runMonkey(7, 8000, 1280, 720);
    const Monkey::Report again = runMonkey(7, 8000, 1280, 720);
    EXPECT_EQ(first.failure, "");
    EXPECT_EQ(first.frame, 8000);
    EXPECT_EQ(again.stateLine, first.stateLine);
    EXPECT_EQ(again.moves, first.moves);
    EXPECT_EQ(again.starts, first.starts);
    EXPECT_EQ(again.recentMoves, first.recentMoves);
    const Monkey::Report other = runMonkey(8, 8000, 1280, 720);
    EXPECT_NE(other.recentMoves, first.recentMoves);
}

// What a start makes, its teardown lets go of: between two starts only the sound singleton lives, as
// the monkey checks after each of its restarts.
TEST(MonkeyTest, AGameTornDownLeavesNothingAliveButTheSoundSingleton) {
    {
        HeadlessOptions options;
        options.assetRoot = pack();
        HeadlessGame game(options);
        game.start();
        ASSERT_TRUE(game.play(0));
        for (const int screen : {72, 39, 3, 57}) {
            ASSERT_TRUE(game.warp(screen));
            game.step(200);
        }
        EXPECT_GT(platform::Ref::aliveCount(), 100u);
    }
    EXPECT_LE(platform::Ref::aliveCount(), SFX::sfx ? 1u : 0u);
}

TEST(MonkeyTest, TheSoftLockBoundCoversEachScriptedSequenceItIsCountedFrom) {
    const SequenceBounds b = SequenceBounds::fromTables();
    for (const int part :
         {b.objectChain, b.cutsceneChain, b.introFall, b.tarantula, b.ghostQuest, b.pond, b.cocoons})
        EXPECT_LE(part, b.longest());
    EXPECT_GE(b.objectChain, b.walk + b.outcome);
    EXPECT_GT(b.teaching, 0);
    EXPECT_FALSE(b.describe().empty());
}

// A headless game in play on slot 0, with a watch to feed its frames.
class WatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HeadlessOptions options;
        options.assetRoot = pack();
        game = std::make_unique<HeadlessGame>(options);
        game->start();
        ASSERT_TRUE(game->play(0));
        // Past the fall into world 1 and the warm-up of the memory checks.
        step(MonkeyWatch::kWarmUpFrames);
        ASSERT_EQ(fault, "");
    }
    void TearDown() override { game.reset(); }

    Game* play() const { return dynamic_cast<Game*>(MainScene::currentLayer); }
    // Runs frames, each seen by the watch, until it reports a fault (none once it has); the frames run.
    long step(long most, const std::function<void()>& beforeFrame = {}) {
        for (long n = 1; n <= most && fault.empty(); ++n) {
            if (beforeFrame) beforeFrame();
            game->step();
            fault = watch.afterFrame(frame++);
            if (!fault.empty()) return n;
        }
        return most;
    }
    void warp(int screen) {
        if (!fault.empty()) return;
        ASSERT_TRUE(game->warp(screen));
        step(10);
    }

    std::unique_ptr<HeadlessGame> game;
    MonkeyWatch watch;
    long frame = 0;
    std::string fault;
};

TEST_F(WatchTest, ControlKeptAwayLongerThanTheLongestSequenceIsASoftLock) {
    const long bound = watch.bounds().longest();
    const long ran = step(bound + 10, [this] { play()->inputEnabled = false; });
    EXPECT_EQ(ran, bound + 1);
    EXPECT_NE(fault.find("soft-lock: control off in play for " + std::to_string(bound + 1)),
              std::string::npos)
        << fault;
    EXPECT_NE(fault.find("screen 1"), std::string::npos) << fault;
}

TEST_F(WatchTest, AHeroWhoCanNeverReachHisTargetIsStuckWalking) {
    // Half a point away: each step goes past it and back.
    play()->player->moveTo(play()->player->position.x + 20.5f, play()->player->position.y);
    const long ran = step(3000);
    EXPECT_EQ(ran, watch.bounds().walk + 1);
    EXPECT_NE(fault.find("the hero has walked for"), std::string::npos) << fault;
}

TEST_F(WatchTest, AChangeOfScreenThatNeverEndsIsAStuckScreenMachine) {
    MainScene::mainScene->setScreen(SCREEN_MENU);
    const long ran = step(2000, [] { MainScene::mainScene->fade->fadeFrames = 0; });
    EXPECT_EQ(ran, MonkeyWatch::machineBound() + 1);
    EXPECT_NE(fault.find("the screen machine is stuck"), std::string::npos) << fault;
}

// Zoomed, only the pond is a sound screen: anywhere else its zoom maps every tap through the wrong scale.
TEST_F(WatchTest, ThePondsZoomOnAnotherScreenIsAFault) {
    warp(3);
    play()->froggs->heardQueen = true;
    game->tap(160, 140);
    ASSERT_TRUE(play()->zoomIn);
    step(100);
    EXPECT_EQ(fault, "");
    warp(2);
    EXPECT_EQ(fault, "");
    play()->zoomIn = true;
    EXPECT_EQ(step(10), 1);
    EXPECT_NE(fault.find("the pond's zoom is carried to screen 2"), std::string::npos) << fault;
}

TEST_F(WatchTest, AScreenThatKeepsWhatItMadeOnEveryVisitGrows) {
    // Objects made on every visit of screen 2 and never let go, as a leak would keep them.
    std::vector<platform::Node*> kept;
    const auto visit = [&] {
        warp(2);
        for (std::size_t i = 0; i < MonkeyWatch::playSlack() / 2 + 1; ++i) {
            platform::Node* node = platform::Node::create();
            node->retain();
            kept.push_back(node);
        }
        step(100);
        warp(1);
        step(100);
    };
    visit();  // the first visit sets the baseline
    visit();  // within the slack
    EXPECT_EQ(fault, "");
    visit();
    EXPECT_NE(fault.find("memory grows: resting at play 2"), std::string::npos) << fault;
    for (platform::Node* node : kept) node->release();
}

TEST_F(WatchTest, VisitsThatLetGoOfWhatTheyMadeDoNotGrow) {
    for (int i = 0; i < 6 && fault.empty(); ++i) {
        warp(2 + i % 3);
        step(200);
    }
    EXPECT_EQ(fault, "");
    EXPECT_EQ(watch.finish(), "");
    EXPECT_GE(watch.placesSampled(), 3u);
}

}  // namespace
