#pragma once

#include <string>

// How long the game may keep the player's control away, counted from its content tables: the
// longest of its scripted sequences, each with everything that can follow it while control stays
// off. A run whose control stays off longer than `longest()` frames in play is stuck.
struct SequenceBounds {
    // The hero's walk to an object's spot: two legs, each at most the design area's width plus
    // height of one-point steps.
    int walk = 0;
    // The longest object sequence: the walk, the word said above the hero (word-keyed objects), the
    // failure or success pictures x ticks, the word then taught, and for a fatal failure or the way to
    // the next world the outcome's fade, the screen's reveal and the longest arrival cutscene chain.
    int objectChain = 0;
    int objectChainId = -1;
    // The longest outcome alone (pictures x ticks), and its object.
    int outcome = 0;
    int outcomeId = -1;
    // The longest word the Musicom teaches: the staff's slide, then a second a letter.
    int teaching = 0;
    std::string teachingWord;
    // The longest in-game cutscene with, when it leads to another screen, the fade out, the reveal and
    // the cutscene chained on arrival.
    int cutsceneChain = 0;
    int cutsceneChainId = -1;
    // The fall into world 1 (fall, lying, standing, the walk down), the reveal before it and, on a
    // replay, the letters then taught.
    int introFall = 0;
    // The tarantula's last answer: its teaching (or the display's end), the happy and closing phases.
    int tarantula = 0;
    // The ghost quest: the word said, the ghost's fade-in, its answer, its fade-out or the teaching.
    int ghostQuest = 0;
    // The frog pond: the zoom, the frogs' finale and their word taught; the cocoons' word taught.
    int pond = 0;
    int cocoons = 0;
    // The screen machine's change: the fade to black and the first reveal, whichever is longer, twice.
    int machineChange = 0;

    // The longest sequence of control off in play.
    int longest() const;
    // One line per figure, for the monkey's report.
    std::string describe() const;

    static SequenceBounds fromTables();
};
