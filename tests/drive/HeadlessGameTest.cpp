/*
 * Starts real headless games at several frame sizes and checks what goes in and what comes out:
 * touches, save folders, refused starts and the state line. Touch checks put a recording layer
 * into the running scene and compare the points it hears with the points given; the longer walk
 * reads state keys instead. Loops over frames let go of each game before starting the next,
 * because a second game cannot start while one is alive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/ShellFixture.h"
#include "drive/StateKeys.h"
#include "platform/Director.h"
#include "platform/Factory.h"
#include "platform/Sprite.h"
#include "platform/Touch.h"
#include "shared/Placement.h"

namespace {

// Records where its touches land in design points.
class TouchRecorder : public platform::Layer {
  public:
    static TouchRecorder* create() {
        return platform::Factory::autoreleased<TouchRecorder>(&TouchRecorder::init);
    }
    bool init() override {
        platform::Layer::init();
        // The same layout size fits the layer here and maps the touches back in the handlers, so
        // the two must not drift apart.
        layout = placement::layoutSize();
        placement::fitToDesignArea(this, layout);
        setTouchEnabled(true);
        return true;
    }
    // Returning true claims the touch, so that its later moves, end or cancel are recorded as
    // well.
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
    // A cancel carries no position: its point stays (0, 0), which the expected list relies on.
    void onTouchCancelled(platform::Touch*) override { events.push_back({'c', {}}); }

    // The kind is b for began, m for moved, e for ended and c for cancelled.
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
    // Covers exact 4:3, wider frames up to 32:9, and narrower ones: 5:4, a portrait frame and one
    // a single pixel short of 4:3.
    for (const Frame f : {Frame{320, 240}, Frame{1280, 720}, Frame{2560, 720}, Frame{960, 480},
                          Frame{1280, 1024}, Frame{480, 800}, Frame{319, 240}}) {
        start(frameOptions(f.w, f.h));
        TouchRecorder* recorder = TouchRecorder::create();
        MainScene::currentScene->addChild(recorder, 5);
        game->tap(10.f, 20.f);
        game->touchDown(300.f, 230.f);
        game->touchMove(310.f, 235.f);
        game->touchCancel();
        // The tap makes two events (began, ended), and the press, move and cancel one each: five.
        // This is an assert because the loop below indexes all five.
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
        // The recorder belongs to this game's scene, so it is not read after this.
        game.reset();
    }
}

// A tap given at a design point reaches the frame pixel where a picture placed at that point is drawn,
// on frames of 4:3, wider (the layout a whole design width) and narrower. (Where the layout keeps a
// fraction of a design width, as at 1280 x 720, the touch mapping and the placement differ by that
// fraction's share: a third of a point there.)
TEST_F(HeadlessGameTest, TapsLandOnThePixelsWhereTheirDesignPointIsDrawn) {
    fakeImage("Images/marker.png", 20, 10);
    struct Frame {
        int w, h;
    };
    for (const Frame f : {Frame{320, 240}, Frame{960, 720}, Frame{1280, 960}, Frame{1280, 1024},
                          Frame{480, 800}, Frame{319, 240}}) {
        start(frameOptions(f.w, f.h));
        TouchRecorder* layer = TouchRecorder::create();
        MainScene::currentScene->addChild(layer, 5);
        // Markers pile up on the layer, but each check reads only its own marker's transform, so
        // earlier ones do not matter.
        for (const platform::Vec2 at :
             {platform::Vec2{0, 0}, platform::Vec2{140, 228}, platform::Vec2{300, 20}}) {
            platform::Sprite* marker = platform::Sprite::create("Images/marker.png");
            layer->addChild(marker);
            placement::setAtPoint(marker, at.x, at.y, layer->layout);
            // The marker's top-left corner, in window points, then in frame pixels.
            const platform::Vec2 corner = marker->nodeToWorldTransform().apply({0.f, 10.f});
            const float perPoint = platform::Director::getInstance()->getOpenGLView()->pixelsPerPoint();
            // World y grows upwards and frame pixels count down from the top, hence the flip: on a
            // 240-pixel-high frame, a corner 240 pixels up is drawn at y = 0.
            const platform::Vec2 drawn{corner.x * perPoint, float(f.h) - corner.y * perPoint};
            const platform::Vec2 tapped = game->designToPixels(at.x, at.y);
            EXPECT_NEAR(tapped.x, drawn.x, 1e-2) << f.w << "x" << f.h << " at " << at.x << "," << at.y;
            EXPECT_NEAR(tapped.y, drawn.y, 1e-2) << f.w << "x" << f.h << " at " << at.x << "," << at.y;
            // The edges are allowed: the design point (0, 0) may fall exactly on the border of the
            // frame.
            EXPECT_TRUE(tapped.x >= 0 && tapped.x <= f.w && tapped.y >= 0 && tapped.y <= f.h);
        }
        game.reset();
    }
}

// The menu's new game button, the intro room's wardrobe and a walk to the right exit of screen 1 take
// their taps on frames narrower than 4:3 (5:4, a portrait phone, one pixel short of 4:3) as on 4:3.
TEST_F(HeadlessGameTest, TheMenuTheRoomAndPlayTakeTapsOnFramesNarrowerThanFourByThree) {
    struct Frame {
        int w, h;
    };
    // Looks at the fixture's game at each call, so one reader serves every game of the loop.
    // Values come back as text, and the name must be a known key.
    const auto read = [this](const char* key) { return findStateKey(key)->read(*game); };
    for (const Frame f : {Frame{1280, 1024}, Frame{480, 800}, Frame{319, 240}}) {
        SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
        HeadlessOptions options = frameOptions(f.w, f.h);
        options.assetRoot = std::string(MUSICOM_BINARY_DIR) + "/assets";
        start(options);
        // The waits are exact frame counts, and each tap runs one frame too. Play is therefore
        // expected by frame 841 + 1 + 302 + 719 + 1 + 800 + 420 = 3084. If a stage before it
        // changes length, the later taps fall at the wrong moment, which the asserts on "top"
        // catch first.
        game->step(841);
        ASSERT_EQ(read("top"), "2");
        game->tap(140, 228);  // new game
        game->step(302);
        ASSERT_EQ(read("top"), "3");
        game->step(719);
        game->tap(300, 150);  // the wardrobe
        game->step(800);
        ASSERT_EQ(read("top"), "4");
        game->step(420);
        ASSERT_EQ(read("top"), "5");
        // Without control a tap takes nothing, so the opening of play must be over before the exit
        // is tapped.
        game->step(1200);
        game->tap(300, 160);  // the right exit
        game->step(900);
        EXPECT_EQ(read("screen"), "2");
        // Shows that screen 2 was entered from screen 1.
        EXPECT_EQ(read("previous"), "1");
        game.reset();
    }
}

TEST_F(HeadlessGameTest, AFreshSaveDirectoryIsMadeListedAndRemoved) {
    start();
    // A copy, since the path is still needed once the game is gone.
    const std::string dir = game->writableDir();
    ASSERT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(findStateKey("saves")->read(*game), "");
    std::ofstream(dir + "/game.dat") << "x";
    std::ofstream(dir + "/data.dat") << "x";
    // The names are listed alphabetically, not in the order written: game.dat was made first.
    EXPECT_EQ(findStateKey("saves")->read(*game), "data.dat,game.dat");
    game.reset();
    EXPECT_FALSE(std::filesystem::exists(dir));
}

// With a folder given in the options, the game leaves it in place on teardown, and the caller has
// to remove it.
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
    // The first game must go before the next check; otherwise the drawing game could be refused
    // for being a second one, not for lacking a backend.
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
    // Searching backwards from position 0 can only match at the very start, so this tests the head
    // of the line. The two searches below pin neighbouring keys elsewhere in it, the leading space
    // making sure a whole key name is matched.
    EXPECT_EQ(line.rfind("frame=3 top=0 fade=", 0), 0u) << line;
    EXPECT_NE(line.find(" music=7 volume="), std::string::npos) << line;
    EXPECT_NE(line.find(" ended=0 saves="), std::string::npos) << line;
}

}  // namespace
