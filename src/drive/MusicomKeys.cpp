// The state keys of the Musicom, the words, the singing creatures and the ghosts.
#include <string>

#include "drive/KeyGroups.h"
#include "world/Game.h"

namespace {

std::string readOwned(const InputSink&) {
    return fromPlay([](const Game& g) { return g.musicom->owned ? 1L : 0L; });
}
std::string readShown(const InputSink&) {
    return fromPlay([](const Game& g) { return g.musicom->shown ? 1L : 0L; });
}
std::string readTeaching(const InputSink&) {
    // wordToPlay is read only while playingWord is set, so a word left over from earlier teaching
    // is not reported.
    return textFromPlay([](const Game& g) { return g.musicom->playingWord ? g.musicom->wordToPlay : ""; });
}
// The letter is a template parameter because a reader receives nothing but the InputSink; each
// letter thus gets a function of its own that fits the same table field.
template <char C>
std::string readLetterLocked(const InputSink&) {
    return fromPlay([](const Game& g) { return g.musicom->isLocked(C) ? 1L : 0L; });
}
std::string readLetters(const InputSink&) {
    return fromPlay([](const Game& g) { return long(g.musicom->unlockedCount()); });
}
std::string readPlayed(const InputSink&) {
    return textFromPlay([](const Game& g) { return g.musicom->playedRing(); });
}
// The characters the hero's word display has shown so far, while it shows a text.
std::string readWord(const InputSink&) {
    // nextLetter serves as the length of the shown part: with "hello" and nextLetter 3 the result
    // is "hel". A value beyond the end gives the whole word, as substr stops there.
    return textFromPlay([](const Game& g) {
        const GUIword& w = *g.guiWord;
        return w.busy ? w.word.substr(0, std::size_t(w.nextLetter)) : std::string();
    });
}
std::string readGhostDone(const InputSink&) {
    return fromPlay([](const Game& g) { return g.ghostQuest->done ? 1L : 0L; });
}

// The fold over the comma operator adds one row per letter, in the order of the arguments. These
// names are built at run time, unlike the literals of the other rows, so they pass through
// keepName.
template <char... C>
void addLetterKeys(std::vector<StateKey>& rows) {
    (rows.push_back({keepName(std::string("letter.") + C + ".locked"), true,
                     "in play: 1 while letter C (a..z) is locked on the Musicom (its note shows a dot)",
                     readLetterLocked<C>}),
     ...);
}

}  // namespace

// Takes the rows gathered so far and returns them with this group appended, leaving the earlier
// rows and their order unchanged. The flag in each row goes with its reader: true where it uses
// fromPlay and yields a number, false where it uses textFromPlay.
std::vector<StateKey> withMusicomKeys(std::vector<StateKey> rows) {
    rows.push_back({"musicom.owned", true, "in play: 1 once the hero owns the Musicom", readOwned});
    rows.push_back({"musicom.shown", true,
                    "in play: 0 while the staff is in, 1 while it is out or sliding out", readShown});
    rows.push_back({"musicom.teaching", false, "in play: the word the Musicom is teaching, empty when none",
                    readTeaching});
    // Adds 26 rows, from "letter.a.locked" to "letter.z.locked".
    addLetterKeys<'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r',
                  's', 't', 'u', 'v', 'w', 'x', 'y', 'z'>(rows);
    rows.push_back({"letters", true, "in play: how many letters are unlocked on the Musicom", readLetters});
    rows.push_back({"played", false,
                    "in play: the ring of the last 26 letters tapped on the Musicom, oldest first, '0' where "
                    "none was tapped since the screen was shown",
                    readPlayed});
    rows.push_back({"word", false,
                    "in play: the characters the word display above the hero has shown so far, empty when it "
                    "shows nothing",
                    readWord});
    rows.push_back(
        {"ghost.done", true, "in play: 1 once the ghost quest of screen 42 is done", readGhostDone});
    return rows;
}
