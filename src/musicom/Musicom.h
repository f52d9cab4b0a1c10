#pragma once

#include <string>

#include "platform/Ref.h"

// The hero's letter instrument: a staff of 26 notes that slides down from the top of the screen.
// Tapped notes sound, float up from the hero and are remembered in a ring of the last 26 letters,
// which the world's listeners test for their words.
class Musicom : public platform::Ref {
  public:
    // Notes 'a'..'z'.
    static constexpr int kLetterCount = 26;

    // True when `word` occurs anywhere in `ring` (`length` letters), also across the ring's end and
    // whatever the letters after it: for the actors that keep a ring of their own (frogs, cocoons).
    // An empty word or an empty ring never matches.
    static bool checkIfValid(const std::string& word, const char* ring, int length);
    // Plays the sound of letter `c` (the sound manager's letter sound).
    static void playLetterSound(char c);
};
