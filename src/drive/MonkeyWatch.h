#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "drive/SequenceBounds.h"

// What the engine counts of a running game, for the monkey's memory checks.
struct EngineCounts {
    // Reference-counted objects alive: nodes, textures, actors.
    std::size_t refs = 0;
    std::size_t textures = 0;
    std::size_t decodedBytes = 0;
    std::size_t scheduled = 0;
    std::size_t touchHandlers = 0;
    std::size_t observers = 0;
    // Entries of the recording audio device's log.
    std::size_t audioLog = 0;

    static EngineCounts now();
    // Each field the larger of the two.
    void raiseTo(const EngineCounts& other);
    std::string describe() const;
};

// Watches a monkey's run frame by frame and says what went wrong: the player's control off in play
// for longer than the game's longest scripted sequence, the hero walking for longer than the longest
// walk, the screen machine stuck in a change, the pond's zoom on another screen, or memory that
// grows. Memory is sampled where the game rests
// (in play with control on, nothing under way; on the menu with no panel open), per place: after the warm-up,
// the first visit of a place sets its baseline, and a later visit whose smallest count lies more than the
// place's slack above it has kept what it should have let go.
class MonkeyWatch {
  public:
    // Frames before the memory checks start: what lives for the whole process (sounds, singletons,
    // the catalogue of textures) is made by then.
    static constexpr long kWarmUpFrames = 2000;
    // Objects a resting place may hold beyond its baseline: on the menu (nothing of play left), and on
    // a play screen, where the objects' states, the ring's items and the companions change what it
    // shows: two of the largest outcomes' pictures.
    static constexpr std::size_t kMenuSlack = 16;
    static std::size_t playSlack();
    // A change of top-level screen may last this long at most.
    static long machineBound();

    MonkeyWatch();

    // After every frame of the run (frame counts the run's frames from 0, over every start); an
    // empty text while nothing is wrong, else what is.
    std::string afterFrame(long frame);
    // A game was started or torn down: the counts of frames in a state start again.
    void gameStarted();
    void gameStopped();
    // The run is over: the visit under way is judged as if it had ended.
    std::string finish();
    // Whether control has been off in play for so long that the monkey should stop doing what could
    // hide a soft-lock (leaving the game, warping) and only wait and tap.
    bool patient() const;

    const SequenceBounds& bounds() const { return bounds_; }
    const EngineCounts& peaks() const { return peaks_; }
    // The places memory was sampled at, and their baselines.
    std::size_t placesSampled() const { return baselines_.size(); }
    long samples() const { return samples_; }
    // The longest run of frames with control off in play, and the longest change.
    long longestControlOff() const { return longestOff_; }
    long longestChange() const { return longestChange_; }
    int longestControlOffScreen() const { return longestOffScreen_; }

  private:
    std::string checkControl();
    // The hero walking for longer than any walk takes (a target he can never reach).
    std::string checkWalk();
    std::string checkMachine();
    // The frog pond's zoom left on another screen (which then maps every tap through it).
    std::string checkZoom();
    std::string checkMemory(long frame);
    // The resting place the game is at now ("menu", "play 12"), empty when it is not resting.
    static std::string restingPlace();

    struct Visit {
        std::string place;
        std::size_t smallestRefs = 0;
        std::size_t smallestTextures = 0;
        long frames = 0;
    };
    std::string endVisit();

    SequenceBounds bounds_;
    EngineCounts peaks_;
    long controlOff_ = 0;
    long walking_ = 0;
    long changing_ = 0;
    long longestOff_ = 0;
    long longestChange_ = 0;
    int longestOffScreen_ = 0;
    long samples_ = 0;
    std::string offScreen_;
    Visit visit_;
    struct Baseline {
        std::size_t refs = 0;
        std::size_t textures = 0;
    };
    std::map<std::string, Baseline> baselines_;
};
