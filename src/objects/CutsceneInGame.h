#pragma once

#include <string>
#include <vector>

#include "objects/AnimationsDatabase.h"
#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

class Player;

// Plays one in-game cutscene: a picture sequence that stands in for the hero while he crosses a
// gap, climbs a rope, rides the crocodile or squeezes through a passage. It starts when the walking
// hero stands on its trigger point, when a chained cutscene of the previous screen hands over to it,
// or when the play layer launches it on arrival.
class CutsceneInGame : public platform::Ref {
  public:
    // A new picture every this many updates.
    static constexpr int kTicksPerPicture = 6;
    static constexpr int kZOrder = 500000;

    // Auto-released; the play layer keeps it. Null when `id` is no cutscene.
    static CutsceneInGame* create(platform::Layer* layer, int id);
    bool initCutScene(platform::Layer* layer, int id);

    // Makes the pictures (none is added yet).
    void loadCutscene();
    // The pictures loadCutscene makes for a cutscene of `frameCount` pictures from base path `path`.
    static std::vector<std::string> pictures(const std::string& path, int frameCount);
    // Lets the pictures go.
    void unloadCutscene();
    void launchCutscene();
    // Once per frame.
    void updateCutscene();
    void endCutscene();
    // Stops a cutscene cut off by a change of screen: it no longer runs and hands over to no chain.
    void stopCutscene();
    // True when the walking hero stands on the trigger point and the cutscene has just been launched
    // (only when `allowed`).
    bool checkCutscene(const Player* player, bool allowed);

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    Cutscene record;
    // The pictures in order; a missing one keeps its place as null.
    std::vector<platform::RefPtr<platform::Sprite>> frames;
    bool running = false;
    bool chainPending = false;
    int counter = 0;

  private:
    friend class platform::Factory;
    CutsceneInGame() = default;
};
