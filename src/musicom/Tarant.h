#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

class FadeInOut;
class GUIword;
class Musicom;

// The giant tarantula of the last screen. It fills the screen with its animation and asks four
// questions as floating words; each is answered by its word on the Musicom. After the fourth it is
// happy, a long closing animation plays and the teaser music starts. A tap on the lower part of the
// screen makes it attack: the screen goes black and back and the question stays.
class Tarant : public platform::Ref {
  public:
    enum Phase { PHASE_IDLE = 0, PHASE_ATTACK = 1, PHASE_HAPPY = 2, PHASE_CLOSING = 3 };

    static constexpr int kScreen = 72;
    static constexpr int kQuestionCount = 4;
    static constexpr int kStandFrames = 16;
    static constexpr int kHappyFrames = 16;
    static constexpr int kKillFrames = 18;
    static constexpr int kEndFrames = 70;
    static constexpr int kPictureCount = kStandFrames + kHappyFrames + kKillFrames + kEndFrames;
    // Game frames per picture: the idle loop, attack and happy animations, and the closing one.
    static constexpr int kFramesPerPicture = 10;
    static constexpr int kFramesPerEndPicture = 8;
    // The first question waits for this many frames after arrival.
    static constexpr int kFirstQuestionFrames = 100;
    // A tap at or below this y starts the attack.
    static constexpr float kAttackFromY = 100.f;
    static constexpr float kQuestionX = 25.f;
    static constexpr float kQuestionY = 80.f;
    // The attack's fade to black and back.
    static constexpr int kDarkenFrames = 120;
    static constexpr int kClearFrames = 60;

    static constexpr std::array<const char*, kQuestionCount> QUESTIONS = {
        "hello", "i am sad", "i have no friend", "what do you want"};
    static constexpr std::array<const char*, kQuestionCount> ANSWERS = {"hello", "happy", "iamyourfriend",
                                                                        "teddy"};

    // The pictures of each animation, full-screen frames: "Images/tarant/<name><n>.png".
    static std::string standPicture(int n);
    static std::string happyPicture(int n);
    static std::string killPicture(int n);
    static std::string endPicture(int n);
    // What the tarantula makes on arrival: its animations, then its fade's black sheet.
    static std::vector<std::string> pictures();

    // Retained (the caller releases it): the animation goes into `layer`, the questions into the
    // Musicom's layer.
    static Tarant* create(platform::Layer* layer, Musicom* musicom);
    bool initTarant(platform::Layer* layer, Musicom* musicom);

    // Once per frame while its screen is shown.
    void updateTarant();
    // True when the current question's answer has just been played; false once all are answered.
    bool checkWord() const;
    // A tap at y >= 100 starts the attack; returns whether it did.
    bool handleTap(platform::Vec2 point);
    // When its screen is left: lets go of every picture, the question's letters and the overlay.
    void unloadTarant();

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    // Missing pictures leave empty entries: the timings stay.
    std::array<platform::RefPtr<platform::Sprite>, kStandFrames> standFrames;
    std::array<platform::RefPtr<platform::Sprite>, kHappyFrames> happyFrames;
    std::array<platform::RefPtr<platform::Sprite>, kKillFrames> killFrames;
    std::array<platform::RefPtr<platform::Sprite>, kEndFrames> endFrames;
    platform::Sprite* shown = nullptr;  // the picture in the layer this frame, held by its array
    int frames = 0;
    platform::RefPtr<GUIword> display;
    std::array<std::string, kQuestionCount> questions;
    std::array<std::string, kQuestionCount> answers;
    int question = 0;
    int phase = PHASE_IDLE;
    int phaseFrames = 0;
    Musicom* musicom = nullptr;  // not owned
    bool questionsDone = false;
    platform::RefPtr<FadeInOut> fade;
    bool finished = false;

  private:
    friend class platform::Factory;
    Tarant() = default;
    // Takes its overlay out of the root scene, so no black screen outlives the tarantula.
    ~Tarant() override;
    // The picture of the phase this frame.
    platform::Sprite* pictureForPhase();
};
