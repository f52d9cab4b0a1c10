#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "objects/InteractiveObject.h"
#include "objects/Invotory.h"
#include "world/ContentSolver.h"

namespace {

// Whether one problem of the report holds all the words.
bool mentions(const SolveReport& report, const std::vector<std::string>& words) {
    for (const std::string& problem : report.problems) {
        bool all = true;
        for (const std::string& w : words) all = all && problem.find(w) != std::string::npos;
        if (all) return true;
    }
    return false;
}

TEST(Solvability, TheGameCanBeFinishedWithEverythingDoneAndTheRingNeverOverfull) {
    const GameContent content = GameContent::fromGame();
    const SolveReport report = ContentSolver::solve(content);
    const std::string order = report.orderText();
    std::string summary = "most shown items held at once: " + std::to_string(report.maxShown) +
                          ", hidden possessions: " + std::to_string(report.maxHidden) +
                          "\nthe game ends without:";
    for (int o : ContentSolver::optionalObjects(content))
        summary +=
            " " + std::to_string(o) + " " + content.record(o, InteractiveObject::OBJECT_SUCCESS).name + ",";
    summary.back() = '\n';
    std::cout << order << summary;
    std::ofstream(MUSICOM_BINARY_DIR "/solve-order.txt") << order << summary;

    EXPECT_TRUE(report.problems.empty()) << report.problemText();
    EXPECT_TRUE(report.finished);
    EXPECT_LE(report.maxShown, content.ringSlots);
    EXPECT_LE(report.maxHidden, content.hiddenSlots);
    // Every object of the game is done on the way, and every firefly caught.
    for (int o = 0; o < content.objectCount(); ++o) {
        const std::string tag = "object " + std::to_string(o) + " ";
        const bool named = order.find(tag) != std::string::npos;
        EXPECT_TRUE(named) << tag << "appears nowhere in the order";
    }
    for (size_t i = 0; i < content.fireflies.size(); ++i)
        EXPECT_NE(order.find("catch firefly " + std::to_string(i) + " "), std::string::npos)
            << "firefly " << i;
}

struct Breakage {
    const char* name;
    std::function<void(GameContent&)> breakCopy;
    // Each entry: the words of one problem the report must hold.
    std::vector<std::vector<std::string>> expected;
};

void PrintTo(const Breakage& breakage, std::ostream* os) {
    *os << breakage.name;
}

class BrokenContent : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenContent, IsReportedWithTheObjectOrScreenToBlame) {
    GameContent content = GameContent::fromGame();
    GetParam().breakCopy(content);
    const SolveReport report = ContentSolver::solve(content);
    EXPECT_FALSE(report.problems.empty());
    for (const std::vector<std::string>& words : GetParam().expected)
        EXPECT_TRUE(mentions(report, words)) << "no problem says: " << words.front() << "\n"
                                             << report.problemText();
}

void neverSucceeds(GameContent& c, int object) {
    c.animations[AnimationsDatabase::kStateCount * object + InteractiveObject::OBJECT_SUCCESS].frameCount = 0;
}

const Breakage kBreakages[] = {
    // The sleeping cat wants a possession that no outcome gives; the plant that wants the cat follows.
    {"KeyNeverGiven",
     [](GameContent& c) { c.setKey(13, ITEM_STUCK_INSECT); },
     {{"object 13 CatJoin (screen 25, world 2)", "possession 30, which nothing gives"},
      {"object 22 ChickenPlantCatFly (screen 41, world 2)", "the cat",
       "object 13 CatJoin (screen 25, never solved)"}}},
    // The hole keeps its fly: the feather on screen 9 cannot be taken, and world 1 has no way on.
    {"ResultRemoved",
     [](GameContent& c) { c.setResult(6, ITEM_NONE); },
     {{"object 7 FeatherTree (screen 9, world 1)", "it needs the fly, which nothing gives"},
      {"world 1 has no way on to world 2", "object 10 LockOpen (screen 17)"}}},
    // The golden apple gives nothing: the blob guards screen 5 for good.
    {"GuardsKeyRemoved",
     [](GameContent& c) { c.setResult(0, ITEM_NONE); },
     {{"guard object 1 BlobSuccess (screen 5, world 1)", "item 4 (golden apple), which nothing gives"},
      {"firefly 0 (screen 6, world 1)", "the way is held by guard object 1 BlobSuccess (screen 5)"}}},
    // The blob wants the wasp's gift, which lies behind the blob itself.
    {"KeyBehindItsGuard",
     [](GameContent& c) { c.setKey(1, ITEM_WASP_GIFT); },
     {{"guard object 1 BlobSuccess (screen 5, world 1)",
       "item 3 (wasp gift), which only object 4 WaspSuccess (screen 10, never solved)"},
      {"object 4 WaspSuccess (screen 10, world 1)",
       "screen 10 is never reached (the way is held by guard object 1 BlobSuccess (screen 5))"}}},
    // The wasp wants the stick that the wasp's gift makes: each waits on the other, each said once.
    {"CircleOfNeeds",
     [](GameContent& c) { c.setKey(4, ITEM_STICK); },
     {{"object 4 WaspSuccess (screen 10, world 1)",
       "item 1 (stick), which only object 5 StickSaw (screen 20, never solved)"},
      {"object 5 StickSaw (screen 20, world 1)",
       "item 3 (wasp gift), which only object 4 WaspSuccess (screen 10, never solved)"}}},
    // The spider of screen 49 can never succeed: screen 50 and all beyond stay out of reach.
    {"GuardUnpassable",
     [](GameContent& c) { neverSucceeds(c, 28); },
     {{"guard object 28 StalkingSpiderSuccess (screen 49, world 3)", "never succeeds"},
      {"guard object 32 WebCut (screen 60, world 3)",
       "screen 60 is never reached (the way is held by guard object 28 StalkingSpiderSuccess (screen 49))"},
      {"world 3 has no way on to world 4", "object 33 m3_24_open (screen 66)"}}},
    // The golden apple's tap area slides off the screen.
    {"TapAreaOffTheScreen",
     [](GameContent& c) {
         c.animations[0].hitArea.origin = {330.f, 170.f};
     },
     {{"object 0 FruitGet (screen 2, world 1)",
       "its tap area (330, 170, 20, 20) is empty or off the screen"}}},
    // The snake, world 2's way on, moved into world 1, ahead of the diamond it wants.
    {"WorldExitBeforeItsItem",
     [](GameContent& c) { c.idToScreen[15] = 9; },
     {{"object 15 SnakeSuccess (screen 9, world 1) is never solved before world 1's one-way exit",
       "item 9 (diamond), which only object 19 DiamondGet (screen 37, world 2, past world 1's one-way exit)"},
      {"world 2 has no way on to world 3", "no object of it opens the way on"}}},
    // The bottle lies in world 3: world 1's waterfall cannot fill it.
    {"NeededItemPastTheExit",
     [](GameContent& c) { c.idToScreen[2] = 45; },
     {{"object 3 BottleFill (screen 19, world 1)",
       "item 5 (bottle), which only object 2 BottleGet (screen 45, world 3, past world 1's one-way exit)"}}},
    // A ring of three cannot hold the stack's three items beside the bottle.
    {"RingTooSmall",
     [](GameContent& c) { c.ringSlots = 3; },
     {{"is never solved before world 2's one-way exit", "would be lost: the ring is full ("}}},
    // Frogs that cannot sing the word keep screen 4 (and the fly) out of reach.
    {"FrogsCannotSpell",
     [](GameContent& c) { c.frogs.letters = "hell"; },
     {{"the frogs never sing \"hello\" (screen 3, world 1)", "letters \"hell\"", "cannot spell \"hello\""},
      {"object 6 HoleFly (screen 4, world 1)", "the way is held by the frogs (screen 3)"}}},
    {"QueenFrogOutOfReach",
     [](GameContent& c) { c.queenScreen = 4; },
     {{"the frogs never sing", "only once the queen frog has been heard: screen 4 is never reached"}}},
    // Words the Musicom has no note for.
    {"WordUnplayable",
     [](GameContent& c) { c.animations[AnimationsDatabase::kStateCount * 16].word = "di{g"; },
     {{"guard object 16 MoleTunnelDig (screen 30, world 2)", "its word \"di{g\" cannot be played"},
      {"object 18 BushGet (screen 33, world 2)",
       "screen 33 is never reached (the way is held by guard object 16 MoleTunnelDig (screen 30))"}}},
    {"TarantulaUnanswerable",
     [](GameContent& c) { c.tarantula.words.back() = "teddy{"; },
     {{"the game cannot be finished: the tarantula (screen 72)", "\"teddy{\" cannot be played"}}},
    // Without the lantern the cave stays dark and the diamond out of reach.
    {"CaveNeverLit",
     [](GameContent& c) { c.setResult(23, ITEM_NONE); },
     {{"object 19 DiamondGet (screen 37, world 2)", "screen 37 stays dark",
       "item 13 (lantern), which nothing gives"}}},
    // The singer never wakes the beetle, and the stuck baby spider, which never succeeds, stays.
    {"BeetleNeverWoken",
     [](GameContent& c) { c.setResult(27, ITEM_NONE); },
     {{"object 25 BeetleRush (screen 47, world 3)",
       "it sleeps until possession 23 is gained, which nothing gives"},
      {"object 24 InsectGet (screen 47, world 3)", "never succeeds",
       "put away only by the start of the success of object 25 BeetleRush (screen 47, never solved)"}}},
    // The stack is short of its star potato; only the ways that lead on to a screen are named (the
    // dark screen, a dead end, is not).
    {"StackShortOfAnItem",
     [](GameContent& c) { c.setResult(11, ITEM_NONE); },
     {{"the stack puzzle is never stacked (screen 39, world 2)",
       "item 11 (star potato), which nothing gives"},
      {"object 23 LanternGet (screen 42, world 2)",
       "screen 42 is never reached (the way is held by guard object 21 CrocodileSuccessNocat (screen 39), "
       "the "
       "stack puzzle (screen 39))"}}},
};

INSTANTIATE_TEST_SUITE_P(Solvability, BrokenContent, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& info) { return info.param.name; });

}  // namespace
