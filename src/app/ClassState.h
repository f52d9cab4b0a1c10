#pragma once

// The one reset of the game's class-wide values (static members and shared records) back to what a
// fresh process has, so that the game can start again in the same process. The native shutdown, the
// test fixtures and the benchmarks call it. A class with class-wide values gives itself a reset and
// adds it as one row of the table in ClassState.cpp.
class ClassState {
  public:
    static void resetAll();
};
