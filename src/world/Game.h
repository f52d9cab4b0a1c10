#pragma once

#include "platform/Layer.h"

// The play screen's layer: owns every actor of the world and runs them each frame.
class Game : public platform::Layer {
public:
    // The save slot in use, 0..2, chosen by the title menu.
    static int currentSlot;
};
