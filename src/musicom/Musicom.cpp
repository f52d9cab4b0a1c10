#include "musicom/Musicom.h"

#include "audio/SFX.h"

bool Musicom::checkIfValid(const std::string& word, const char* ring, int length) {
    if (word.empty() || !ring || length <= 0) return false;
    const int n = static_cast<int>(word.size());
    // Every start whose letter is the word's first is tried in turn; the first full match wins.
    for (int p = 0; p < length; ++p) {
        if (ring[p] != word[0]) continue;
        int i = 1;
        while (i < n && ring[(p + i) % length] == word[i]) ++i;
        if (i == n) return true;
    }
    return false;
}

void Musicom::playLetterSound(char c) {
    SFX::playLetter(c);
}
