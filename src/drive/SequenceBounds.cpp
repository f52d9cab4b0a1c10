/*
 * Counts, in frames, the worst case of each scripted sequence that keeps control away, using the
 * game's content tables and timing constants. Small helpers turn a word, an animation record or a
 * cutscene id into frames, and fromTables() adds these up into one SequenceBounds. Its order
 * matters: the cutscene chain is settled before the object loop, which adds it to fatal outcomes.
 * longest() and describe() then read the finished fields and never go back to the tables.
 */
#include "drive/SequenceBounds.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "actors/Cocons.h"
#include "actors/Froggs.h"
#include "actors/IntroWorld.h"
#include "app/MainScene.h"
#include "musicom/GUIword.h"
#include "musicom/GhostQuest.h"
#include "musicom/Musicom.h"
#include "musicom/Tarant.h"
#include "objects/AnimationsDatabase.h"
#include "objects/CutsceneInGame.h"
#include "objects/InteractiveObject.h"
#include "objects/Invotory.h"
#include "shared/Placement.h"
#include "world/Game.h"
#include "world/PathsLevels.h"

namespace {

using State = InteractiveObject::State;

// Counts bytes up to the terminator, so the word must not be null.
int length(const char* word) {
    return static_cast<int>(std::strlen(word));
}

// The staff slides out, then each letter takes its second.
int teach(const char* word) {
    return Musicom::kSlideFrames + length(word) * Musicom::kTeachFrames;
}

// A text shown by itself: a character a second, then the fade to the display's end.
int shown(const char* text) {
    return length(text) * GUIword::kLetterFrames + GUIword::kEndFrames;
}

// Each picture is held for the same number of ticks: 10 pictures of 4 ticks give 40 frames.
int pictures(const Animation& record) {
    return record.frameCount * record.frameTicks;
}

// The id indexes the table with no range check, so a negative chained id has to be ruled out
// before the call.
int cutsceneFrames(int id) {
    return AnimationsDatabase::cutscenes[id].frameCount * CutsceneInGame::kTicksPerPicture;
}

// A nextScreen of 0 means the screen stays; otherwise the fade out and the reveal cost
// SCREEN_FADE_FRAMES each. One link is followed: the chained cutscene adds its pictures, while its
// own nextScreen and chained fields are not read.
int chainOf(int id) {
    const Cutscene& c = AnimationsDatabase::cutscenes[id];
    int frames = cutsceneFrames(id);
    if (c.nextScreen != 0) frames += 2 * Game::SCREEN_FADE_FRAMES;
    if (c.chained >= 0) frames += cutsceneFrames(c.chained);
    return frames;
}

}  // namespace

SequenceBounds SequenceBounds::fromTables() {
    SequenceBounds b;
    const platform::Size area = placement::DESIGN_SIZE;
    // Needed first, since each object's chain starts with it. An area of 480 by 320 would give 2 *
    // 800 = 1600 frames.
    b.walk = 2 * static_cast<int>(area.width + area.height);

    // Every word the Musicom teaches.
    auto taught = [&b](const char* word) {
        // The strict comparison keeps the first of several equally long words.
        if (teach(word) > b.teaching) {
            b.teaching = teach(word);
            b.teachingWord = word;
        }
    };
    for (const char* answer : Tarant::ANSWERS) taught(answer);
    taught(Froggs::WORD);
    taught(Cocons::WORD);
    taught(GhostQuest::HEARD_WORD);
    taught(Game::REPLAY_LETTERS);
    taught(Game::REPLAY_LETTER_X);

    // Has to finish before the object loop below, which would otherwise add a chain of 0 to fatal
    // outcomes.
    for (int id = 0; id < AnimationsDatabase::kCutsceneCount; ++id) {
        if (chainOf(id) > b.cutsceneChain) {
            b.cutsceneChain = chainOf(id);
            b.cutsceneChainId = id;
        }
    }

    for (int id = 0; id < AnimationsDatabase::kObjectCount; ++id) {
        const Animation& idle = AnimationsDatabase::record(id, State::OBJECT_IDLE);
        const Animation& failure = AnimationsDatabase::record(id, State::OBJECT_FAILURE);
        const Animation& success = AnimationsDatabase::record(id, State::OBJECT_SUCCESS);
        // One attempt plays either the failure or the success pictures, so the longer one counts,
        // not their sum: 30 and 45 give 45.
        const int outcome = std::max(pictures(failure), pictures(success));
        if (outcome > b.outcome) {
            b.outcome = outcome;
            b.outcomeId = id;
        }
        int chain = b.walk + outcome;
        // The same word is paid for twice, once said above the hero and once taught, so a longer
        // word lengthens both parts.
        if (idle.keyItem == ITEM_WORD) {
            chain += shown(idle.word) + teach(idle.word);
            taught(idle.word);
        }
        // The fatal mark is looked for in the failure record, the way to the next world in the
        // idle one. If both hold, the tail is still added once.
        if (failure.result == ITEM_FATAL || idle.result == ITEM_NEXT_WORLD)
            chain += Game::OUTCOME_FADE_FRAMES + Game::SCREEN_FADE_FRAMES + b.cutsceneChain;
        if (chain > b.objectChain) {
            b.objectChain = chain;
            b.objectChainId = id;
        }
    }

    // Distances become frames at two frames a point. The cast drops fractions before the doubling,
    // so 100.5 points count as 200 frames.
    const int fall = 2 * static_cast<int>(IntroWorld::LANDING_Y - IntroWorld::HERO_START.y);
    const int walkDown = 2 * static_cast<int>(PathsLevels::startPositions[0].y - IntroWorld::LANDING_Y);
    b.introFall =
        Game::SCREEN_FADE_FRAMES + fall + IntroWorld::WALK_START + walkDown + teach(Game::REPLAY_LETTERS);

    int longestAnswer = 0;
    for (const char* answer : Tarant::ANSWERS) longestAnswer = std::max(longestAnswer, teach(answer));
    // The teaching and the display's closing are not added up; the longer one decides. A phase of
    // n pictures counts n - 1 steps, so 5 pictures cost 4 waits.
    b.tarantula = std::max(longestAnswer, GUIword::kEndFrames) +
                  (Tarant::kHappyFrames - 1) * Tarant::kFramesPerPicture +
                  (Tarant::kEndFrames - 1) * Tarant::kFramesPerEndPicture;

    // The first three steps follow one another and are summed; the ghost's leaving and the
    // teaching overlap, so the longer of the two ends the quest.
    b.ghostQuest =
        shown(GhostQuest::HEARD_WORD) + GhostQuest::kAppearFrames + shown(GhostQuest::ANSWER) +
        std::max(GhostQuest::kVanishFrames + GhostQuest::kReleaseFrames, teach(GhostQuest::HEARD_WORD));
    b.pond = Game::POND_ZOOM_FRAMES + Froggs::FINALE_FRAMES + teach(Froggs::WORD);
    b.cocoons = Cocons::FADE_FRAMES + teach(Cocons::WORD);
    b.machineChange = 2 * std::max(MainScene::CHANGE_FADE_FRAMES, MainScene::FIRST_REVEAL_FRAMES);
    return b;
}

// The walk, the outcome and the teaching are left out because they are steps inside these
// sequences, and machineChange because it is not a sequence of play. A new sequence has to be
// added to this list to count.
int SequenceBounds::longest() const {
    return std::max({objectChain, cutsceneChain, introFall, tarantula, ghostQuest, pond, cocoons});
}

std::string SequenceBounds::describe() const {
    std::ostringstream out;
    out << "control may stay off for " << longest() << " frames at most in play:\n"
        << "  object " << objectChainId << ": " << objectChain << " (a walk of " << walk
        << ", the word said, the outcome, the word taught, a fade and the arrival)\n"
        << "  longest outcome: object " << outcomeId << ", " << outcome << "\n"
        << "  longest word taught: \"" << teachingWord << "\", " << teaching << "\n"
        << "  cutscene " << cutsceneChainId << " and its chain: " << cutsceneChain << "\n"
        << "  the fall into world 1: " << introFall << "\n"
        << "  the tarantula's last answer and its closing: " << tarantula << "\n"
        << "  the ghost quest: " << ghostQuest << "\n"
        << "  the frog pond: " << pond << ", the cocoons: " << cocoons << "\n"
        << "  a change of the screen machine: " << machineChange << '\n';
    return out.str();
}
