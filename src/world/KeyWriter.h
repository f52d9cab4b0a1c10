#pragma once

#include <string>

class Game;

// Where a screen creature's row writes the runner's state keys about it: each key's name, its help
// and how its value is read off the play layer, in the order the runner lists and prints them. The
// runner keeps them in its table of keys (drive/), formats the values and reads them only in play.
class KeyWriter {
  public:
    // 1 or 0.
    virtual void flag(const char* name, const char* help, bool (*read)(const Game&)) = 0;
    virtual void count(const char* name, const char* help, long (*read)(const Game&)) = 0;
    virtual void amount(const char* name, const char* help, float (*read)(const Game&)) = 0;
    // Compared as text, for equality only.
    virtual void text(const char* name, const char* help, std::string (*read)(const Game&)) = 0;

  protected:
    ~KeyWriter() = default;
};
