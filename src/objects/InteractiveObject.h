#pragma once

#include <string>
#include <vector>

#include "musicom/GUIword.h"
#include "objects/AnimationsDatabase.h"
#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

class Invotory;

// One of the 37 puzzle objects: a four-state machine (idle, failure, success, done) that plays the
// pictures of its current state on the play layer, answers a tap with a request for its success or
// its failure, sings its word where it has one, and reports when an outcome's pictures have run out.
// What happens around an outcome is the play layer's.
class InteractiveObject : public platform::Ref {
  public:
    enum State { OBJECT_IDLE = 0, OBJECT_FAILURE = 1, OBJECT_SUCCESS = 2, OBJECT_DONE = 3 };

    // touchEnd's answers.
    static constexpr int TAP_NONE = 0;
    static constexpr int TAP_SUCCESS = 1;
    static constexpr int TAP_FAILURE = 2;

    // The idle still picture of the object keyed on this item is drawn in front of the hero.
    static constexpr int kFrontKey = 19;
    static constexpr int kFrontZOrder = 20;
    // The plant that wants both companions: with only the fly its failure stops at this picture.
    static constexpr int kBothCompanionsKey = 28;
    static constexpr int kFlyOnlyLastPicture = 37;
    // Updates of the pause after a sung word before it starts again.
    static constexpr int kSongPause = 60;
    // The object whose result is this one speaks its word as a sentence once it is done: picture 0
    // holds for kSentenceStill updates after each new letter; the whole sentence shows for
    // kSentenceShown updates, then nothing until kSentenceCycle updates after it was complete.
    static constexpr int kSpeakingResult = 35;
    static constexpr int kSentenceStill = 30;
    static constexpr int kSentenceShown = 60;
    static constexpr int kSentenceCycle = 220;
    // Where the sentence's first letter rests.
    static constexpr float kSentenceX = 20.f;
    static constexpr float kSentenceY = 100.f;

    // Auto-released; the play layer keeps it. Null only if initialisation fails (it never does).
    static InteractiveObject* create(platform::Layer* layer, int id);
    virtual bool init(platform::Layer* layer, int id);

    // Loads the pictures of the object's states (only the done state's once it is done); adds none.
    void loadAnimations();
    // The pictures loadAnimations makes for object `id`, in its order, the object done or not.
    static std::vector<std::string> pictures(int id, bool done);
    // Those of them shown while no outcome plays: the idle state's, or the done state's once done
    // (with the letters of its sentence, for the object that speaks).
    static std::vector<std::string> restingPictures(int id, bool done);
    static std::vector<std::string> sentencePictures(int id, bool done);
    // Takes the pictures off the layer and lets them go.
    void unloadAnimations();
    void changeState(State newState);
    // Once per frame while the object's screen is shown.
    void updateObject();
    // TAP_SUCCESS or TAP_FAILURE when the tap at `point` asks for an outcome, TAP_NONE otherwise.
    int touchEnd(platform::Vec2 point, bool isTap, const Invotory* inventory, bool flySelected,
                 bool catSelected);
    void animateObject();

    const Animation& record(State s) const { return animations[s]; }
    int keyItem() const { return animations[OBJECT_IDLE].keyItem; }
    int result() const { return animations[OBJECT_IDLE].result; }
    const char* word() const { return animations[OBJECT_IDLE].word; }
    // The tap area's centre (design points, y down).
    platform::Vec2 tapCentre() const;
    // The picture shown now, or null.
    platform::Sprite* shownPicture() const;

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    // Loaded pictures per state in picture order; a missing picture keeps its place as null.
    std::vector<platform::RefPtr<platform::Sprite>> frames[AnimationsDatabase::kStateCount];
    Animation animations[AnimationsDatabase::kStateCount];
    State state = OBJECT_IDLE;
    int id = 0;
    int counter = 0;
    bool useRequested = false;
    bool failRequested = false;
    bool failureDone = false;
    bool successDone = false;
    int letterIndex = 0;
    bool active = true;
    int currentFrame = 0;
    int waitCount = 0;
    // The sentence of the object that speaks (null for the others); its letters go on `layer`.
    platform::RefPtr<GUIword> wordDisplay;

  private:
    friend class platform::Factory;
    InteractiveObject() = default;
    platform::Sprite* picture(int s, int index) const;
    void addPicture(int s, int index);
    void removePicture(int s, int index);
    void removeStatePictures(int s);
    void passOutcomePicture(int shown);
    // The plant's failure with only the fly, which ends early.
    bool flyOnlyFailure() const;
    void sing();
    bool speaks() const { return result() == kSpeakingResult; }
    // The sentence from its first letter, counted from the start.
    void startSentence();
    void speak();
};
