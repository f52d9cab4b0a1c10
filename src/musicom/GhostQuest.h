#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

class GUIword;
class Musicom;
class Player;

// The ghost of screen 42, waiting unseen for "sorry" on the Musicom: the hero says the word, the
// ghost fades in and answers, the Musicom teaches the word and the ghost fades away for good.
class GhostQuest : public platform::Ref {
  public:
    static constexpr const char* PICTURE = "Images/animations/fantome2.png";
    static constexpr const char* HEARD_WORD = "sorry";
    static constexpr const char* ANSWER = "thank you";
    static constexpr int kScreen = 42;
    static constexpr int kDepth = 2;
    // Where the hero's word floats, from his position, and where the answer shows.
    static constexpr float kWordDX = -30.f;
    static constexpr float kWordDY = -40.f;
    static constexpr float kAnswerX = 50.f;
    static constexpr float kAnswerY = 10.f;
    // Frames after the quest is done during which the play layer gives control back.
    static constexpr int kReleaseFrames = 20;
    // Frames of the ghost's fade-in and of its fade-out.
    static constexpr int kAppearFrames = 160;
    static constexpr int kVanishFrames = 160;

    // Retained (the caller releases it): the ghost goes into `layer`, the words into `wordLayer`, the
    // Musicom's layer, at the Musicom's order for letters.
    static GhostQuest* create(platform::Layer* layer, platform::Layer* wordLayer, Musicom* musicom,
                              Player* hero);
    bool initGhost(platform::Layer* layer, platform::Layer* wordLayer, Musicom* musicom, Player* hero);

    // Once per frame on its screen.
    void updateGhost();
    // When its screen is shown: unless done, the sprite joins the layer.
    void addGhostToLayer();
    // The picture addGhostToLayer shows: none once the ghost is done.
    static std::vector<std::string> pictures(bool done) {
        return done ? std::vector<std::string>{} : std::vector<std::string>{PICTURE};
    }

    // The play layer's control rule on the quest's screen: control is off while the word has been
    // heard and the quest is not done, and given back during the kReleaseFrames frames after it is
    // done (the count of those frames goes on only while the quest's screen is updated).
    bool holdsControl() const { return heard && !done; }
    bool givesControlBack() const {
        return heard && done && phaseFrames <= vanishFrames + kReleaseFrames - 1;
    }

    platform::Size layoutSize;
    platform::Vec2 position{100.f, 24.f};
    platform::Layer* layer = nullptr;  // not owned
    platform::RefPtr<platform::Sprite> sprite;
    int frames = 0;
    std::string heardWord = HEARD_WORD;
    std::string answer = ANSWER;
    int appearFrames = kAppearFrames;
    int vanishFrames = kVanishFrames;
    int phaseFrames = 0;
    bool heard = false;
    platform::RefPtr<GUIword> display;
    Musicom* musicom = nullptr;  // not owned
    Player* hero = nullptr;      // not owned
    bool done = false;
    bool vanishing = false;
    bool appearing = false;

  private:
    friend class platform::Factory;
    GhostQuest() = default;
    void setOpacity(float value);
};
