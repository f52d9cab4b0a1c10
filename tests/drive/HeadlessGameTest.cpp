#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/Placement.h"
#include "app/ShellFixture.h"
#include "drive/StateKeys.h"
#include "platform/Factory.h"
#include "platform/Touch.h"

namespace {

// Records where its touches land in design points.
class TouchRecorder : public platform::Layer {
  public:
    static TouchRecorder* create() {
        return platform::Factory::autoreleased<TouchRecorder>(&TouchRecorder::init);
    }
    bool init() override {
        platform::Layer::init();
        layout = placement::layoutSize();
        placement::fitToDesignArea(this, layout);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(platform::Touch* touch) override {
        events.push_back({'b', placement::touchToDesign(touch->getLocation(), this, layout)});
        return true;
    }
    void onTouchMoved(platform::Touch* touch) override {
        events.push_back({'m', placement::touchToDesign(touch->getLocation(), this, layout)});
    }
    void onTouchEnded(platform::Touch* touch) override {
        events.push_back({'e', placement::touchToDesign(touch->getLocation(), this, layout)});
    }
    void onTouchCancelled(platform::Touch*) override { events.push_back({'c', {}}); }

    struct Event {
        char kind;
        platform::Vec2 at;
    };
    std::vector<Event> events;
    platform::Size layout;
};

class HeadlessGameTest : public ShellTest {};

TEST_F(HeadlessGameTest, TouchesArriveAtTheDesignPointsTheyWereGivenAt) {
    struct Frame {
        int w, h;
    };
    for (const Frame f : {Frame{320, 240}, Frame{1280, 720}, Frame{2560, 720}, Frame{960, 480}}) {
        start(frameOptions(f.w, f.h));
        TouchRecorder* recorder = TouchRecorder::create();
        MainScene::currentScene->addChild(recorder, 5);
        game->tap(10.f, 20.f);
        game->touchDown(300.f, 230.f);
        game->touchMove(310.f, 235.f);
        game->touchCancel();
        ASSERT_EQ(recorder->events.size(), 5u) << f.w;
        const std::pair<char, platform::Vec2> expected[] = {
            {'b', {10, 20}}, {'e', {10, 20}}, {'b', {300, 230}}, {'m', {310, 235}}, {'c', {0, 0}}};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(recorder->events[i].kind, expected[i].first);
            EXPECT_NEAR(recorder->events[i].at.x, expected[i].second.x, 1e-3)
                << f.w << "x" << f.h << " #" << i;
            EXPECT_NEAR(recorder->events[i].at.y, expected[i].second.y, 1e-3)
                << f.w << "x" << f.h << " #" << i;
        }
        EXPECT_EQ(game->frame(), 1u);  // only the tap runs a frame
        game.reset();
    }
}

TEST_F(HeadlessGameTest, AFreshSaveDirectoryIsMadeListedAndRemoved) {
    start();
    const std::string dir = game->writableDir();
    ASSERT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(findStateKey("saves")->read(*game), "");
    std::ofstream(dir + "/game.dat") << "x";
    std::ofstream(dir + "/data.dat") << "x";
    EXPECT_EQ(findStateKey("saves")->read(*game), "data.dat,game.dat");
    game.reset();
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST_F(HeadlessGameTest, AGivenSaveDirectoryIsKept) {
    const std::string dir = testing::TempDir() + "musicom-kept";
    std::filesystem::create_directories(dir);
    HeadlessOptions options;
    options.writableDir = dir;
    start(options);
    EXPECT_EQ(game->writableDir(), dir);
    game.reset();
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir);
}

TEST_F(HeadlessGameTest, StartingRefusesASecondGameAndDrawingWithoutABackend) {
    start();
    HeadlessGame second;
    EXPECT_THROW(second.start(), std::runtime_error);
    game.reset();

    HeadlessGame::RenderingBackendFactory none;
    HeadlessGame::setRenderingBackendFactory(none);
    HeadlessOptions options;
    options.render = true;
    HeadlessGame drawing(options);
    EXPECT_THROW(drawing.start(), std::runtime_error);
}

TEST_F(HeadlessGameTest, TheStateLineHoldsEveryKeyInOrder) {
    fakeLogos();
    start();
    game->step(3);
    const std::string line = stateLine(*game);
    EXPECT_EQ(line.rfind("frame=3 top=0 fade=", 0), 0u) << line;
    EXPECT_NE(line.find(" music=7 volume="), std::string::npos) << line;
    EXPECT_NE(line.find(" ended=0 saves="), std::string::npos) << line;
}

}  // namespace
