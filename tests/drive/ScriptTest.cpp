/*
 * Checks the script language from text to effect: parsing text into commands, writing commands
 * back as text, comparing expected values with actual ones, and running commands on a headless
 * game. The parser tests need no game, while the run tests share a fixture that sends a script's
 * output and its complaints to two string streams. A run test starts the game and then plays
 * several short scripts on it, so frame counts and game state carry over from one script to the
 * next. Exit codes, message text and state keys are what the tests read, with a look into the
 * game's own objects where no key is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "drive/PlayLayer.h"
#include "drive/SceneList.h"
#include "drive/Script.h"
#include "drive/ScriptRunner.h"
#include "drive/StateKeys.h"
#include "platform/null/NullBackend.h"
#include "world/Game.h"

namespace {

using script::CommandKind;

TEST(Script, ParsesEveryCommandWithItsLineAndArguments) {
    // The text mixes the awkward forms on purpose: a comment line, a trailing comment, a blank
    // line, a CRLF ending, a negative number, an empty quoted value and a last line without a
    // newline.
    const script::ParseResult parsed = script::parse(
        "# a comment line\n"
        "wait 12   # and a trailing one\n"
        "\n"
        "tap 160 120.5\n"
        "down 1 2\r\n"
        "move -3 4\n"
        "up 5 6\n"
        "cancel\n"
        "back\n"
        "pause\n"
        "resume\n"
        "context-lost\n"
        "shot out/first.png\n"
        "print\n"
        "expect top >= 2\n"
        "expect saves == \"\"\n"
        "expect volume != 0.25");
    ASSERT_TRUE(parsed.ok()) << parsed.errorLine << ": " << parsed.error;
    const std::vector<CommandKind> kinds = {
        CommandKind::Wait,   CommandKind::Tap,         CommandKind::Down,  CommandKind::Move,
        CommandKind::Up,     CommandKind::Cancel,      CommandKind::Back,  CommandKind::Pause,
        CommandKind::Resume, CommandKind::ContextLost, CommandKind::Shot,  CommandKind::Print,
        CommandKind::Expect, CommandKind::Expect,      CommandKind::Expect};
    // Fatal on a mismatch, because the loop and the fixed indexes below would otherwise read past
    // the end of the commands.
    ASSERT_EQ(parsed.commands.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(parsed.commands[i].kind, kinds[i]) << i;

    const auto& c = parsed.commands;
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[0].numbers, std::vector<double>{12});
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[1].numbers, (std::vector<double>{160, 120.5}));
    EXPECT_EQ(c[3].numbers, (std::vector<double>{-3, 4}));
    EXPECT_EQ(c[10].text, "out/first.png");
    // An expect command is split over three fields: the state key in text, the operator in compare
    // and the right-hand side in value, kept as a string even when it is a number.
    EXPECT_EQ(c[12].text, "top");
    EXPECT_EQ(c[12].compare, script::Compare::GreaterEqual);
    EXPECT_EQ(c[12].value, "2");
    // The quotes are stripped, so a quoted empty string arrives as an empty value and is not a
    // missing argument.
    EXPECT_EQ(c[13].value, "");
    EXPECT_EQ(c[14].line, 17);
}

// One script per kind of fault: unknown names, wrong argument counts, malformed or out-of-range
// numbers, bad comparisons and an unclosed quote. Numbers must be consumed whole, so "1e" is
// refused although it starts with a valid 1, and nan and inf are refused as coordinates.
TEST(Script, FaultsStopTheParseWithTheirLineAndAReason) {
    struct Case {
        const char* text;
        int line;
        // A fragment of the message, looked up with find, so the rest of the wording may change
        // without touching the case.
        const char* reason;
    };
    for (const Case& c : {
             Case{"wait 1\njump 3", 2, "unknown command 'jump'"},
             Case{"wait", 1, "wait takes 1 argument: wait N"},
             Case{"tap 1", 1, "tap takes 2 arguments: tap X Y"},
             Case{"back now", 1, "back takes 0 arguments"},
             Case{"wait x", 1, "N must be a whole number of 0 or more, not 'x'"},
             Case{"wait -1", 1, "not '-1'"},
             Case{"wait 1.5", 1, "not '1.5'"},
             Case{"\n\ntap 10 1e", 3, "Y must be a number from -1000000 to 1000000, not '1e'"},
             Case{"tap nan 1", 1, "X must be a number"},
             Case{"tap 1e308 1e308", 1, "X must be a number from -1000000 to 1000000, not '1e308'"},
             Case{"down 0 inf", 1, "Y must be a number from"},
             Case{"move -1000000.5 0", 1, "X must be a number from"},
             Case{"up 0 -NaN", 1, "Y must be a number from"},
             Case{"expect hero.z == 1", 1, "unknown state key 'hero.z'"},
             Case{"expect top = 1", 1, "unknown comparison '='"},
             Case{"expect top == menu", 1, "key top is a number; 'menu' is not"},
             Case{"expect saves < a", 1, "key saves is text: only == and != compare it"},
             Case{"expect saves == \"data.dat", 1, "unclosed quote"},
             Case{"staff up", 1, "staff: 'up' is not one of open|close"},
             Case{"staff", 1, "staff takes 1 argument: staff open|close"},
             Case{"say", 1, "say takes 1 argument: say WORD"},
             Case{"scene now", 1, "scene takes 0 arguments"},
             Case{"expect shown. == 1", 1, "unknown state key 'shown.'"},
             Case{"expect shown.a.png.opacity == a", 1, "key shown.a.png.opacity is a number; 'a' is not"},
             Case{"give apple", 1,
                  "ITEM|musicom must be a whole number of 0 or more or musicom, not 'apple'"},
         }) {
        const script::ParseResult parsed = script::parse(c.text);
        EXPECT_FALSE(parsed.ok()) << c.text;
        EXPECT_EQ(parsed.errorLine, c.line) << c.text;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.text << " -> " << parsed.error;
        EXPECT_TRUE(parsed.commands.empty());
    }
}

// Formatting gives one normal form rather than the input's exact text. Quotes appear where a word
// holds a space or is empty, and the unquoted "say what  do you", with its two spaces, comes back
// as "say \"what do you\"" with one.
TEST(Script, AFormattedCommandParsesBackToItself) {
    const script::ParseResult parsed = script::parse(
        "wait 7\ntap 12.25 200\nshot \"a b.png\"\nexpect fade <= 3\nexpect saves == \"\"\nback\n"
        "staff close\nsay \"i am\"\ngive musicom\ngive 13\nfrog 4\ncocoon 0\nsay what  do you\nscene");
    ASSERT_TRUE(parsed.ok());
    std::string text;
    for (const script::Command& command : parsed.commands) text += script::format(command) + "\n";
    EXPECT_EQ(text,
              "wait 7\ntap 12.25 200\nshot \"a b.png\"\nexpect fade <= 3\nexpect saves == \"\"\nback\n"
              "staff close\nsay \"i am\"\ngive musicom\ngive 13\nfrog 4\ncocoon 0\nsay \"what do you\"\n"
              "scene\n");
    // Parsing the formatted text again must give the same arguments, which shows that the added
    // quotes and joined words lose nothing.
    const script::ParseResult again = script::parse(text);
    ASSERT_TRUE(again.ok());
    ASSERT_EQ(again.commands.size(), parsed.commands.size());
    for (std::size_t i = 0; i < parsed.commands.size(); ++i) {
        EXPECT_EQ(again.commands[i].numbers, parsed.commands[i].numbers);
        EXPECT_EQ(again.commands[i].text, parsed.commands[i].text);
        EXPECT_EQ(again.commands[i].value, parsed.commands[i].value);
    }
}

TEST(Script, ExpectationsCompareNumbersNumericallyAndTextExactly) {
    struct Case {
        const char* expect;
        const char* actual;
        bool numeric, holds;
    };
    // The numeric cases are picked so that comparing text would give the wrong answer: 9 < 10
    // holds as numbers but not as strings. Equality has a tolerance, so 2.0000001 counts as 2. For
    // text keys, "a" does not equal "a,b": a partial match is not enough.
    for (const Case& c :
         {Case{"expect top == 2", "2", true, true}, Case{"expect top == 2", "2.0000001", true, true},
          Case{"expect top != 2", "3", true, true}, Case{"expect top < 10", "9", true, true},
          Case{"expect top < 10", "10", true, false}, Case{"expect top <= 10", "10", true, true},
          Case{"expect top > 2", "10", true, true}, Case{"expect top >= 2", "1.5", true, false},
          Case{"expect saves == a,b", "a,b", false, true}, Case{"expect saves == a", "a,b", false, false},
          Case{"expect saves != a", "b", false, true}}) {
        const script::ParseResult parsed = script::parse(c.expect);
        ASSERT_TRUE(parsed.ok()) << c.expect;
        EXPECT_EQ(script::holds(parsed.commands[0], c.actual, c.numeric), c.holds)
            << c.expect << " with " << c.actual;
    }
}

class ScriptRunTest : public ShellTest {
  protected:
    // Parses the text and runs it on the fixture's game, returning the exit code. The streams are
    // emptied first, so out and err hold the last script's text alone, and line numbers in
    // messages restart at 1 with each call. The name "t.run" is the prefix those messages carry. A
    // parse fault is reported without stopping, and the run then gets an empty command list.
    int play(const std::string& text) {
        const script::ParseResult parsed = script::parse(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        out.str("");
        err.str("");
        return script::run(*game, parsed.commands, {.name = "t.run"}, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(ScriptRunTest, ARunPassesFailsOnTheFirstUnmetExpectationOrCannotShoot) {
    start();
    EXPECT_EQ(play("wait 10\nexpect frame == 10\nprint\nexpect top == 0"), script::EXIT_OK) << err.str();
    // rfind with position 0 matches at the start of the string or not at all, so this tests the
    // prefix without searching the whole output.
    EXPECT_EQ(out.str().rfind("frame=10 top=0 ", 0), 0u) << out.str();

    EXPECT_EQ(play("wait 5\nexpect frame == 99\nwait 100"), script::EXIT_EXPECTATION);
    EXPECT_NE(err.str().find("t.run:2: expect frame == 99 failed: frame=15"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("state: frame=15 top=0"), std::string::npos) << err.str();
    EXPECT_EQ(game->frame(), 15u);  // nothing after the failure ran

    EXPECT_EQ(play("shot x.png"), script::EXIT_SCRIPT_ERROR);  // the recording backend keeps no pixels
    EXPECT_NE(err.str().find("t.run:1: cannot write the screenshot x.png"), std::string::npos) << err.str();
}

TEST_F(ScriptRunTest, TraceAndTapRunFramesAndBackEndsTheSplash) {
    start();
    const script::ParseResult parsed = script::parse("tap 1 1\nwait 2\nback\nwait 5\nexpect ended == 1");
    ASSERT_TRUE(parsed.ok());
    // Run directly rather than through play, to turn the trace on. The tap takes one frame and
    // wait 2 takes two more, so the trace runs from frame 1 to frame 3; back then ends the app and
    // wait 5 adds nothing.
    EXPECT_EQ(script::run(*game, parsed.commands, {.name = "t.run", .trace = true}, out, err),
              script::EXIT_OK)
        << err.str();
    EXPECT_EQ(out.str().rfind("frame=1 ", 0), 0u);
    EXPECT_NE(out.str().find("\nframe=3 "), std::string::npos);
    EXPECT_EQ(out.str().find("frame=4"), std::string::npos);  // nothing runs once the app has ended
}

// What cannot run says why: a shortcut once the app has ended, a wait while the app is in the
// background (which runs nothing, as the device gives such an app no frames, and goes on).
TEST_F(ScriptRunTest, ShortcutsAfterTheEndAndWaitsInTheBackgroundSayWhyNothingRuns) {
    start();
    // The paused wait leaves a note on err but does not fail the script: the frame stays at 0, and
    // the three frames after resume are the first to count.
    EXPECT_EQ(play("pause\nwait 10\nexpect frame == 0\nresume\nwait 3\nexpect frame == 3"), script::EXIT_OK)
        << err.str();
    EXPECT_EQ(err.str(), "t.run:2: wait 10: the app is in the background: no frame runs until resume\n");

    EXPECT_EQ(play("back\nwait 1\nplay 0"), script::EXIT_SCRIPT_ERROR);
    EXPECT_EQ(err.str(),
              "t.run:3: cannot play slot 0: the app has ended (the back key on a splash or the menu)\n");
    // The app stays ended between scripts, so this one fails on its first line.
    EXPECT_EQ(play("warp 3"), script::EXIT_SCRIPT_ERROR);
    EXPECT_NE(err.str().find("t.run:1: cannot warp to screen 3: the app has ended"), std::string::npos)
        << err.str();
}

// The Musicom's commands tap as a player does: the staff's tap zone, each note's centre 10 frames
// apart (a space a pause of 10), the upward drag; what cannot be done is said.
TEST_F(ScriptRunTest, TheStaffOpensClosesAndSaysWordsByTapsAndSaysWhyItCannot) {
    start();
    ASSERT_EQ(play("play 0\nuntil input == 1 1200\nexpect musicom.owned == 0"), script::EXIT_OK) << err.str();
    EXPECT_EQ(play("staff open"), script::EXIT_SCRIPT_ERROR);
    EXPECT_EQ(err.str(), "t.run:1: staff: the hero does not own the Musicom (give musicom)\n");
    EXPECT_EQ(play("say hi"), script::EXIT_SCRIPT_ERROR);
    EXPECT_NE(err.str().find("does not own the Musicom"), std::string::npos) << err.str();

    // Closing a staff that is not shown is accepted and does nothing, so a script need not know
    // its state beforehand.
    ASSERT_EQ(play("give musicom\nexpect musicom.owned == 1\nexpect musicom.shown == 0\nstaff close"),
              script::EXIT_OK)
        << err.str();
    const unsigned long closed = game->frame();
    ASSERT_EQ(play("staff open\nexpect musicom.shown == 1"), script::EXIT_OK) << err.str();
    // One frame for the tap, then the 60 frames of the slide.
    EXPECT_EQ(game->frame() - closed, 61u);
    // This local hides the fixture's out stream for the rest of the test; play still writes to the
    // stream.
    const unsigned long out = game->frame();
    // The staff is already open, so "staff open" costs no frame and the 60 counted below belong to
    // the word alone. The space takes its ten frames but leaves no mark in played, which ends in
    // "hello".
    ASSERT_EQ(play("staff open\nsay \"he llo\"\nexpect musicom.shown == 1\n"
                   "expect played == 000000000000000000000hello"),
              script::EXIT_OK)
        << err.str();
    EXPECT_EQ(game->frame() - out, 60u);  // six characters, ten frames each
    // Saying a word with the staff closed opens it first, hence shown is 1 again. The record keeps
    // its length: the new i at the end pushes one zero off the front.
    ASSERT_EQ(play("staff close\nexpect musicom.shown == 0\nstaff close\nsay i\nexpect musicom.shown == 1\n"
                   "expect played == 00000000000000000000helloi"),
              script::EXIT_OK)
        << err.str();
    EXPECT_EQ(play("say hi{"), script::EXIT_SCRIPT_ERROR);
    EXPECT_EQ(err.str(), "t.run:1: say: '{' has no note\n");
}

// The frog and cocoon commands tap the creatures where they are drawn, on a 16:9 frame and on the
// zoomed pond too; off their screens, or once the creatures are gone, they say why they cannot.
TEST_F(ScriptRunTest, FrogAndCocoonTapTheCreaturesWhereTheyAreDrawnAndSayWhyTheyCannot) {
    fakeImage(Froggs::SHEET_PICTURE, 80, 80);
    for (char c : Cocons::LETTERS) fakeImage(Cocons::cocoonPath(c), 24, 32);
    start(frameOptions(1280, 720));
    ASSERT_EQ(play("play 0\nuntil input == 1 1200"), script::EXIT_OK) << err.str();
    EXPECT_EQ(play("frog 0"), script::EXIT_SCRIPT_ERROR);
    EXPECT_EQ(err.str(), "t.run:1: frog: the frogs are on screen 3\n");
    EXPECT_EQ(play("cocoon 6"), script::EXIT_SCRIPT_ERROR);
    EXPECT_EQ(err.str(), "t.run:1: cocoon: there is no cocoon 6 (cocoons are 0..5)\n");
    // Screen 7 is visited first so that the frogs have been heard. The first tap on a frog zooms
    // the pond in; the five after it, on frogs 0 to 4 in order and 40 frames apart, are the tune
    // that leads to the reward.
    ASSERT_EQ(play("warp 7\nexpect frogs.heard == 1\nwarp 3\nexpect zoom == 0\nfrog 1\nuntil zoom == 1\n"
                   "until input == 1\nfrog 0\nwait 40\nfrog 1\nwait 40\nfrog 2\nwait 40\nfrog 3\nwait 40\n"
                   "frog 4\nexpect frogs.listening == 1\nuntil frogs.listening == 0 50\n"
                   "until frogs.rewarded == 1 300"),
              script::EXIT_OK)
        << err.str();
    EXPECT_EQ(play("frog 0"), script::EXIT_SCRIPT_ERROR);
    EXPECT_EQ(err.str(), "t.run:1: frog: the frogs are gone\n");
    ASSERT_EQ(
        play("until musicom.teaching == \"\" 1000\nwarp 57\ncocoon 4\nwait 41\ncocoon 5\nwait 41\ncocoon 0"),
        script::EXIT_OK)
        << err.str();
    const Game* g = dynamic_cast<const Game*>(MainScene::currentLayer);
    ASSERT_NE(g, nullptr);
    // Two characters are copied by length, so nothing is assumed about what follows them in ring.
    // No wait follows the tap on cocoon 0, so that cocoon must still be pulsing.
    EXPECT_EQ(std::string(g->cocons->ring, 2), "gr");
    EXPECT_TRUE(g->cocons->cocoons[0].pulsing);
}

// The scene lists what the renderer draws, in its order, and the shown keys read the first picture
// of a name; sounds started show in the trace.
TEST_F(ScriptRunTest, TheSceneListsWhatTheRendererDrawsAndTheTraceTheSoundsStarted) {
    fakeImage(Interface::PAUSE_PICTURE, 24, 24);
    // A strip of twelve glyphs, each 8 wide. The frame at x 80 expected below is thus glyph 10,
    // counting from 0.
    fakeImage(Interface::COUNTER_PICTURE, 12 * 8, 11);
    fakeImage(Interface::QUIT_POPUP_PICTURE, 200, 80);
    start();
    // A shown key matches a whole file name, with or without its leading folders:
    // "misc/b_pauseingame.png" finds the picture but "pauseingame.png" does not. A hidden picture
    // counts as 0 and reads x as -1, though the scene still lists it with visible=0. The y of 211
    // is 240 - 24 - 5, a margin of 5 from the bottom.
    ASSERT_EQ(
        play("play 0\nuntil input == 1 1200\nuntil shown.b_pauseingame.png.opacity == 255 400\n"
             "expect shown.Images/misc/b_pauseingame.png == 1\nexpect shown.misc/b_pauseingame.png.x == 5\n"
             "expect shown.b_pauseingame.png.y == 211\nexpect shown.b_pauseingame.png.w == 24\n"
             "expect shown.police_lucioles.png == 5\nexpect shown.popup_confirm_quit.png == 0\n"
             "expect shown.popup_confirm_quit.png.x == -1\nexpect shown.pauseingame.png == 0\nscene"),
        script::EXIT_OK)
        << err.str();
    const std::string scene = out.str();
    EXPECT_NE(scene.find(" layer=hud picture=Images/misc/b_pauseingame.png x=5 y=211 w=24 h=24 opacity=255 "
                         "scale=1,1 z=0 visible=1\n"),
              std::string::npos)
        << scene;
    // The third counter glyph shows the sign, a frame of the strip; the quit box is hidden.
    EXPECT_NE(scene.find("picture=Images/misc/police_lucioles.png frame=80,0,8,11 x=23 y=5 "),
              std::string::npos);
    EXPECT_NE(scene.find("picture=Images/ecrantitre/popup_confirm_quit.png x=60 y=80 w=200 h=80 opacity=255 "
                         "scale=1,1 z=0 visible=0"),
              std::string::npos);
    // What the list calls drawn is what the renderer drew, in its order.
    std::vector<std::string> listed, drawn;
    for (const ScenePicture& p : SceneList::pictures())
        if (p.visible) listed.push_back(p.picture);
    for (const platform::Quad& q : platform::null::currentRenderer()->lastFrame())
        drawn.push_back(q.texture->path());
    EXPECT_EQ(listed, drawn);

    out.str("");
    const script::ParseResult parsed = script::parse("give musicom\nstaff open");
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(script::run(*game, parsed.commands, {.name = "t.run", .trace = true}, out, err),
              script::EXIT_OK)
        << err.str();
    const std::string trace = out.str();
    const std::size_t sounds = trace.find("\nsounds effects=musicomok letters= volume=0.5\n");
    ASSERT_NE(sounds, std::string::npos) << trace;
    // The search resumes past the word just found, which sits one character after the newline at
    // that position, so a second sounds line anywhere later would be caught.
    EXPECT_EQ(trace.find("sounds", sounds + 10), std::string::npos);  // once, in the frame it started
    EXPECT_EQ(findStateKey("effects.started")->read(*game), "");
}

// Touch taps an object's area beside the hero where he stands in it (at the weird fruit's spot its
// centre is his), where a tap on its centre would open the inventory.
TEST_F(ScriptRunTest, TouchTapsAnObjectBesideTheHeroStandingInItsArea) {
    // Each sheet is as wide as its frame count times 24, which makes the hero 24 x 40; the 12 and
    // 20 added below are half of that, giving his centre.
    for (int i = 0; i < Player::kSheetCount; ++i)
        fakeImage(Player::sheetPath(i), 24 * Player::kSheetFrames[i], 40);
    start();
    ASSERT_EQ(play("play 0\nuntil input == 1 1200\nwarp 26\ngive 3"), script::EXIT_OK) << err.str();
    Game* g = steadyPlayLayer();
    ASSERT_NE(g, nullptr);
    const InteractiveObject& fruit = *g->objects[14];
    g->player->position = g->player->walkStart = fruit.record(InteractiveObject::OBJECT_SUCCESS).heroSpot;
    const platform::Vec2 centre = fruit.tapCentre();
    // These two checks guard the setup: if the object's centre were not within 15 of the hero's on
    // both axes, the touch would pass without testing the overlap.
    ASSERT_LT(std::abs(centre.x - (g->player->position.x + 12)), 15.f);
    ASSERT_LT(std::abs(centre.y - (g->player->position.y + 20)), 15.f);
    ASSERT_EQ(play("touch 14\nexpect ring == 0\nexpect outcome.requests != \"\""), script::EXIT_OK)
        << err.str();
}

TEST(ScriptHelp, ListsEveryCommandAndKey) {
    const std::string commands = script::commandsHelp();
    // Walks the command table itself, so a command added there is covered without a change here.
    for (const script::CommandInfo& info : script::commandTable())
        EXPECT_NE(commands.find("  " + script::usage(info)), std::string::npos) << info.name;
    const std::string keys = script::keysHelp();
    // A key must stand between two spaces and a space or newline, so "shown.NAME" cannot pass
    // merely because "shown.NAME.opacity" is listed.
    for (const char* key : {"frame", "top", "fade", "music", "volume", "ended", "saves", "effects.started",
                            "display.queen.text", "shown.NAME", "shown.NAME.opacity"})
        EXPECT_TRUE(keys.find(std::string("  ") + key + " ") != std::string::npos ||
                    keys.find(std::string("  ") + key + "\n") != std::string::npos)
            << key;
}

}  // namespace
