// The files of the sound manager.
#include "catalog/AssetBuilder.h"

#include "audio/SoundFiles.h"

using Entry = AssetBuilder::Entry;
using Layout = AssetBuilder::Layout;
using Art = AssetBuilder::Art;

void addSounds(AssetBuilder& b) {
    for (std::size_t m = 0; m < sound_files::MUSIC_NAMES.size(); ++m) {
        // The entry is filled through its reference before the next add. The index restarts at 0
        // in each loop, so it tells sounds apart only together with the Art kind.
        Entry& e = b.add(sound_files::musicPath(int(m)), Art::MUSIC);
        e.index = int(m);
        e.label = sound_files::MUSIC_NAMES[m];
    }
    for (std::size_t s = 0; s < sound_files::EFFECT_NAMES.size(); ++s) {
        Entry& e = b.add(sound_files::effectPath(int(s)), Art::EFFECT_SOUND);
        e.index = int(s);
        e.label = sound_files::EFFECT_NAMES[s];
    }
    for (int i = 0; i < sound_files::LETTER_COUNT; ++i) {
        // Letters follow by character code: i = 2 gives FIRST_LETTER + 2 for path and label, while
        // index stays 2.
        const char c = char(sound_files::FIRST_LETTER + i);
        Entry& e = b.add(sound_files::letterPath(c), Art::LETTER_SOUND);
        e.index = i;
        e.label = std::string(1, c);
    }
}
