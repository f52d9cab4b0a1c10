// The files of the Musicom, the word display, the singing creatures, the ghosts and the tarantula.
#include "catalog/AssetBuilder.h"

#include "musicom/Ghost.h"
#include "musicom/GhostQuest.h"
#include "musicom/MusicalObject.h"
#include "musicom/Musicom.h"
#include "musicom/Tarant.h"

using Entry = AssetBuilder::Entry;
using Layout = AssetBuilder::Layout;
using Art = AssetBuilder::Art;

namespace {

// A note or a letter of the word display: letters are spelled 18 points apart.
constexpr float kLetterWidth = 16.f;
constexpr float kLetterHeight = 18.f;
// The staff holds three rows of notes below its margin, and a rolled edge.
constexpr float kStaffHeight = Musicom::kNoteTop + 2 * Musicom::kNotePitchY + kLetterHeight + 6.f;

}  // namespace

// The staff, a locked note's dot, the 27 letters ('a'..'{', also the word display's) and the hint
// button.
void addMusicom(AssetBuilder& b) {
    Entry& staff = b.add(Musicom::STAFF_PICTURE, Art::STAFF, AssetCatalog::kDesignWidth, kStaffHeight);
    staff.rows = 3;
    b.add(Musicom::POINT_PICTURE, Art::NOTE_DOT, kLetterWidth, kLetterWidth);
    for (char c = 'a'; c <= '{'; ++c)
        b.add(Musicom::letterPicturePath(c), Art::LETTER, kLetterWidth, kLetterHeight).index = c - 'a';
    b.add(Musicom::BUTTON_PICTURE, Art::BUTTON, 48, 18).label = "Musicom";
}

// The queen frog's and the mole's sheets, one row of equal frames each; the two ghosts.
void addSingers(AssetBuilder& b) {
    for (const MusicalObject::Singer& s : MusicalObject::kSingers) {
        Entry& e = b.add(s.sheet, Art::SHEET, 36.f * float(s.frames), 34.f);
        e.layout = Layout::STRIP;
        e.columns = s.frames;
        e.widerThanHigh = true;
        e.label = s.name;
    }
    b.add(Ghost::PICTURE, Art::GHOST, 60, 80).index = 1;
    b.add(GhostQuest::PICTURE, Art::GHOST, 60, 80).index = 2;
}

// The tarantula's four animations, full-screen frames.
void addTarantula(AssetBuilder& b) {
    struct Animation {
        int count;
        std::string (*path)(int);
    };
    const Animation animations[] = {{Tarant::kStandFrames, &Tarant::standPicture},
                                    {Tarant::kHappyFrames, &Tarant::happyPicture},
                                    {Tarant::kKillFrames, &Tarant::killPicture},
                                    {Tarant::kEndFrames, &Tarant::endPicture}};
    for (int a = 0; a < 4; ++a) {
        for (int n = 0; n < animations[a].count; ++n) {
            Entry& e = b.add(animations[a].path(n), Art::TARANT_FRAME);
            e.layout = Layout::FULL_SCREEN;
            e.index = a;
            e.frame = n + 1;
            e.frameCount = animations[a].count;
        }
    }
}
