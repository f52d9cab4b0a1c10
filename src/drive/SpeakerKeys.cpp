// The state keys of every word display: the hero's, the singing queen frog's and mole's, the
// tarantula's questions, the ghost's answer, the sentence of the object that speaks; and the song of
// the ghost of screen 13, which sings without a display.
#include <algorithm>
#include <string>

#include "drive/KeyGroups.h"
#include "world/Game.h"

namespace {

// Serves as a template argument below: each value gets its own set of readers, since a reader has
// no parameter to name the speaker.
enum class Speaker { Hero, Queen, Mole, Tarant, Ghost, Sentence };

// Entries of the list may be null and are skipped. The first singer of that name ends the search,
// even when it has no display at the moment.
const GUIword* singerDisplay(const Game& g, const char* name) {
    for (const auto& singer : g.musicalObjects)
        if (singer && singer->name == name) return singer->display.get();
    return nullptr;
}

// The display of that speaker, or null where there is none now.
const GUIword* displayOf(const Game& g, Speaker speaker) {
    // The displays stay owned by the game and may come and go, so the pointer is looked up again
    // on each read and not stored.
    switch (speaker) {
        case Speaker::Hero:
            return g.guiWord.get();
        case Speaker::Queen:
            return singerDisplay(g, MusicalObject::QUEEN_FROG);
        case Speaker::Mole:
            return singerDisplay(g, MusicalObject::MOLE);
        case Speaker::Tarant:
            return g.tarant ? g.tarant->display.get() : nullptr;
        case Speaker::Ghost:
            return g.ghostQuest ? g.ghostQuest->display.get() : nullptr;
        case Speaker::Sentence:
            // Takes the first object, in the order of the list, that has a display; if two had
            // one, the later would not be reported. Entries are used without a null test, so the
            // list must hold no gaps.
            for (const auto& object : g.objects)
                if (object->wordDisplay) return object->wordDisplay.get();
            return nullptr;
    }
    return nullptr;
}

// S is a template parameter, so the lambda can use it without a capture.
template <Speaker S>
std::string readText(const InputSink&) {
    return textFromPlay([](const Game& g) {
        const GUIword* w = displayOf(g, S);
        // A display that exists but is not busy counts as showing nothing, whatever word it still
        // holds. The other readers apply the same test, so the keys of one speaker agree.
        if (!w || !w->busy) return std::string();
        // With the word "frog" and nextLetter at 2 this gives "fr". The lower limit matters
        // because -1 turned into a size_t is huge and would give the whole word; too large a count
        // is cut by substr itself.
        return w->word.substr(0, static_cast<std::size_t>(std::max(w->nextLetter, 0)));
    });
}
// Shares the busy test with readText, so the two texts can be compared to see how much is still to
// come.
template <Speaker S>
std::string readWhole(const InputSink&) {
    return textFromPlay([](const Game& g) {
        const GUIword* w = displayOf(g, S);
        return w && w->busy ? w->word : std::string();
    });
}
template <Speaker S>
std::string readBusy(const InputSink&) {
    return fromPlay([](const Game& g) {
        const GUIword* w = displayOf(g, S);
        return w && w->busy ? 1L : 0L;
    });
}
// The -1.f keeps both branches float and marks a display that shows nothing; the last position of
// an idle display is not given out.
template <Speaker S>
std::string readX(const InputSink&) {
    return fromPlay([](const Game& g) {
        const GUIword* w = displayOf(g, S);
        return w && w->busy ? w->baseX : -1.f;
    });
}
template <Speaker S>
std::string readY(const InputSink&) {
    return fromPlay([](const Game& g) {
        const GUIword* w = displayOf(g, S);
        return w && w->busy ? w->baseY : -1.f;
    });
}

// Empty unless the ghost exists, the game is on its screen and it is not done. The letter count is
// held between 0 and the song's length, so a song of 8 letters with songLetter at 10 reads as all
// 8.
std::string readGhostSong(const InputSink&) {
    return textFromPlay([](const Game& g) {
        const Ghost* ghost = g.ghost.get();
        if (!ghost || g.screen != Ghost::kScreen || ghost->done) return std::string();
        return ghost->song.substr(
            0, static_cast<std::size_t>(std::clamp(ghost->songLetter, 0, int(ghost->song.size()))));
    });
}

// Adds five rows for one speaker; "hero" gives display.hero.text, .word, .busy, .x and .y. The
// strings are put together in locals that end with this call, so each goes through keepName, which
// keeps it for the row that points to it.
template <Speaker S>
void addDisplayKeys(std::vector<StateKey>& rows, const char* name, const char* who) {
    const std::string prefix = std::string("display.") + name + ".";
    const std::string of = std::string(" of ") + who;
    rows.push_back({keepName(prefix + "text"), false,
                    keepName("in play: the characters the word display" + of +
                             " has shown so far, empty when it shows nothing"),
                    readText<S>});
    rows.push_back({keepName(prefix + "word"), false,
                    keepName("in play: the whole text that display shows, empty when it shows nothing"),
                    readWhole<S>});
    rows.push_back({keepName(prefix + "busy"), true,
                    keepName("in play: 1 from the start of that display's text until 140 frames after its "
                             "fade-out began"),
                    readBusy<S>});
    rows.push_back({keepName(prefix + "x"), true,
                    keepName("in play: the design point x of that text's first letter (-1 when it shows "
                             "nothing)"),
                    readX<S>});
    rows.push_back(
        {keepName(prefix + "y"), true, keepName("in play: its y (-1 when it shows nothing)"), readY<S>});
}

}  // namespace

// Each line ties a speaker to its public name; the enum value picks what is read, the text only
// how it is called, so the two have to be kept in step by hand.
std::vector<StateKey> withSpeakerKeys(std::vector<StateKey> rows) {
    addDisplayKeys<Speaker::Hero>(rows, "hero", "the hero (the word key is its text)");
    addDisplayKeys<Speaker::Queen>(rows, "queen", "the queen frog of screen 7");
    addDisplayKeys<Speaker::Mole>(rows, "mole", "the mole of screen 28");
    addDisplayKeys<Speaker::Tarant>(rows, "tarant", "the tarantula's questions on the last screen");
    addDisplayKeys<Speaker::Ghost>(rows, "ghost",
                                   "the ghost quest of screen 42 (the hero's word, then the "
                                   "ghost's answer)");
    addDisplayKeys<Speaker::Sentence>(rows, "sentence", "the object that speaks its sentence once done");
    rows.push_back({"ghost13.song", false,
                    "in play on screen 13: the characters of its ghost's song sung so far in this round, one "
                    "a second (empty elsewhere)",
                    readGhostSong});
    return rows;
}
