#include "drive/TesterOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "drive/FrameMapping.h"
#include "world/Game.h"

using platform::Rect;
using platform::Vec2;
using Kind = OverlayShape::Kind;

namespace {

// What a test expects of a mark: its kind, label, area and whether it answers taps now.
struct Mark {
    Kind kind;
    std::string label;
    Rect area;
    bool answers = true;
};

std::string describe(const OverlayShape& s) {
    return std::to_string(static_cast<int>(s.kind)) + " '" + s.label + "' " +
           std::to_string(s.area.origin.x) + "," + std::to_string(s.area.origin.y) + " " +
           std::to_string(s.area.size.width) + "x" + std::to_string(s.area.size.height) +
           (s.answers ? "" : " (off)");
}

std::string describe(const Mark& m) {
    return describe(OverlayShape{m.kind, m.area, m.label, m.answers});
}

// The marks but the hero, in the order listed.
std::vector<std::string> listed(const std::vector<OverlayShape>& shapes) {
    std::vector<std::string> out;
    for (const OverlayShape& s : shapes)
        if (s.kind != Kind::Hero) out.push_back(describe(s));
    return out;
}

std::vector<std::string> listed(const std::vector<Mark>& marks) {
    std::vector<std::string> out;
    for (const Mark& m : marks) out.push_back(describe(m));
    return out;
}

Rect point(float x, float y) {
    return {{x, y}, {0, 0}};
}

class TesterOverlayTest : public ShellTest {
  protected:
    static constexpr float kHeroW = 30, kHeroH = 50;
    static constexpr float kFireflySize = 12;

    void startPlay(HeadlessOptions options = {}) {
        for (int i = 0; i < Player::kSheetCount; ++i)
            fakeImage(std::string(Player::kSheetFolder) + Player::kSheetFiles[i],
                      int(kHeroW) * Player::kSheetFrames[i], int(kHeroH));
        fakeImage(Luciole::PICTURE, int(kFireflySize), int(kFireflySize));
        start(options);
        ASSERT_TRUE(game->play(0));
    }
    Game* goTo(int screen) {
        EXPECT_TRUE(game->warp(screen)) << screen;
        return dynamic_cast<Game*>(MainScene::currentLayer);
    }
};

TEST_F(TesterOverlayTest, OutOfPlayThereIsNothingToShow) {
    start();
    game->step(10);
    EXPECT_TRUE(TesterOverlay::shapes().empty());
}

// The marks of a few screens, each from the game's tables: the stack's drop zone and the crocodile
// of 39, its two exits and the two ends of the crossing; the guard of 5 with its spots; a firefly and
// its reach; a rope's extra zone and the trigger of the climb (the arriving end, at the origin, is
// not a walking trigger); a door to the next world that no tap takes; three objects on one screen.
TEST_F(TesterOverlayTest, EachScreenListsWhatTheGameAnswersThere) {
    startPlay();
    struct Case {
        int screen;
        std::vector<Mark> marks;
    };
    const float m = Luciole::TAP_MARGIN;
    const Case cases[] = {
        {39,
         {{Kind::DropZone, "DROP", {{110, 100}, {100, 100}}},
          {Kind::ObjectArea, "21", {{135, 145}, {80, 80}}, false},  // set off by the finished stack only
          {Kind::ExitZone, ">40", {{285, 132}, {35, 70}}},
          {Kind::ExitZone, "<38", {{0, 132}, {35, 70}}},
          {Kind::HeroSpot, "21.0123", point(80, 162)},
          {Kind::Trigger, "C6", point(80, 162)},
          {Kind::Trigger, "C7", point(218, 162)}}},
        {5,
         {{Kind::ObjectArea, "1", {{32, 0}, {220, 200}}},
          {Kind::ExitZone, ">1", {{285, 115}, {35, 70}}},
          {Kind::ExitZone, "V6", {{68, 220}, {60, 20}}},
          {Kind::HeroSpot, "1.0123", point(185, 145)}}},
        {26,
         {{Kind::ObjectArea, "14", {{225, 130}, {60, 60}}},
          {Kind::ExitZone, ">25", {{285, 122}, {35, 70}}},
          {Kind::ExitZone, "<27", {{0, 122}, {35, 70}}},
          {Kind::ExitZone, "V28", {{160, 220}, {60, 20}}},
          {Kind::ExitZone, "^38", {{90, 110 - kHeroH}, {60, kHeroH + 30}}},
          {Kind::FireflyReach, "", {{10 - m, 10 - m}, {kFireflySize + 2 * m, kFireflySize + 2 * m}}},
          {Kind::Firefly, "F6", {{10, 10}, {kFireflySize, kFireflySize}}},
          {Kind::HeroSpot, "14.23", point(256, 152)}}},
        {33,
         {{Kind::ObjectArea, "18", {{50, 50}, {50, 60}}},
          {Kind::ExitZone, ">34", {{285, 120}, {35, 70}}},
          {Kind::ExitZone, "^29", {{110, 110 - kHeroH}, {60, kHeroH + 30}}},
          {Kind::ExtraZone, "^29+", {{110, 0}, {60, 110}}},
          {Kind::HeroSpot, "18.23", point(122, 150)},
          {Kind::Trigger, "C3", point(140, 150)}}},
        {17,
         {{Kind::ObjectArea, "10", {{32, 140}, {56, 90}}},
          {Kind::ExitZone, ">16", {{285, 149}, {35, 70}}},
          {Kind::HeroSpot, "10.23", point(85, 179)}}},
        {47,
         {{Kind::ObjectArea, "24", {{140, 140}, {60, 60}}},
          {Kind::ObjectArea, "25", {{0, 0}, {0, 0}}, false},        // asleep until the singer of 48 succeeds
          {Kind::ObjectArea, "26", {{140, 140}, {60, 60}}, false},  // until the beetle's rush
          {Kind::ExitZone, ">46", {{285, 134}, {35, 70}}},
          {Kind::ExitZone, "<48", {{0, 134}, {35, 70}}},
          {Kind::HeroSpot, "24.13", point(158, 164)},
          {Kind::HeroSpot, "25.023", point(100, 164)},
          {Kind::HeroSpot, "26.23", point(158, 164)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.screen));
        const Game* g = goTo(c.screen);
        ASSERT_NE(g, nullptr);
        const std::vector<OverlayShape> shapes = TesterOverlay::shapes();
        EXPECT_EQ(listed(shapes), listed(c.marks));
        // And the hero's frame where he stands.
        int heroes = 0;
        for (const OverlayShape& s : shapes)
            if (s.kind == Kind::Hero) {
                ++heroes;
                EXPECT_EQ(describe(s),
                          describe(Mark{Kind::Hero, "", {g->player->position, {kHeroW, kHeroH}}}));
            }
        EXPECT_EQ(heroes, 1);
    }
}

// The zone drawn is the zone the tap dispatch answers: inside each drawn exit zone the game finds
// that exit, and just past its inner edge none.
TEST_F(TesterOverlayTest, TheExitZonesDrawnAreTheOnesTheTapsFind) {
    startPlay();
    for (const int screen : {1, 5, 6, 26, 39}) {
        const Game* g = goTo(screen);
        ASSERT_NE(g, nullptr);
        for (const OverlayShape& s : TesterOverlay::shapes()) {
            if (s.kind != Kind::ExitZone) continue;
            SCOPED_TRACE(std::to_string(screen) + " " + s.label);
            const Rect& a = s.area;
            const int direction = s.label[0] == '>'   ? EXIT_RIGHT
                                  : s.label[0] == '<' ? EXIT_LEFT
                                  : s.label[0] == 'V' ? EXIT_BOTTOM
                                                      : EXIT_TOP;
            const Vec2 corners[] = {{a.origin.x + 0.5f, a.origin.y + 0.5f},
                                    {a.origin.x + a.size.width - 0.5f, a.origin.y + a.size.height - 0.5f}};
            for (const Vec2 p : corners) EXPECT_EQ(g->tappedExit(p), direction) << p.x << "," << p.y;
            const Vec2 past = direction == EXIT_RIGHT ? Vec2{a.origin.x - 0.5f, a.origin.y + 1}
                              : direction == EXIT_LEFT
                                  ? Vec2{a.origin.x + a.size.width + 0.5f, a.origin.y + 1}
                                  : Vec2{a.origin.x + 1, a.origin.y - 0.5f};
            EXPECT_EQ(g->tappedExit(past), -1) << past.x << "," << past.y;
        }
    }
}

// On a frame wider than the design area, the side zones run on to the frame's edges, as the taps
// there do; a finished stack's drop zone and a tapped exit's extra zone answer no more.
TEST_F(TesterOverlayTest, ZonesReachTheFrameEdgeAndMarksGoOffWhenTheyNoLongerAnswer) {
    startPlay(frameOptions(1280, 720));
    const Game* g = goTo(39);
    ASSERT_NE(g, nullptr);
    const Vec2 topLeft = FrameMapping::pixelsToDesign(0, 0);
    const Vec2 bottomRight = FrameMapping::pixelsToDesign(1280, 720);
    ASSERT_LT(topLeft.x, -10.f);
    for (const OverlayShape& s : TesterOverlay::shapes()) {
        if (s.label == ">40") {
            EXPECT_FLOAT_EQ(s.area.origin.x + s.area.size.width, bottomRight.x);
        }
        if (s.label == "<38") {
            EXPECT_FLOAT_EQ(s.area.origin.x, topLeft.x);
        }
    }

    MainScene* machine = MainScene::mainScene;
    ASSERT_NE(machine, nullptr);
    Game* play = dynamic_cast<Game*>(MainScene::currentLayer);
    play->trioCroco->stacked = true;
    for (const OverlayShape& s : TesterOverlay::shapes())
        if (s.kind == Kind::DropZone) {
            EXPECT_FALSE(s.answers);
        }

    play = goTo(29);
    ASSERT_NE(play, nullptr);
    auto extraAnswers = [] {
        for (const OverlayShape& s : TesterOverlay::shapes())
            if (s.kind == Kind::ExtraZone) return s.answers;
        return false;
    };
    EXPECT_TRUE(extraAnswers());
    play->exitTapped = true;
    EXPECT_FALSE(extraAnswers());
}

}  // namespace
