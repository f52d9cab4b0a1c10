#include "world/Game.h"

int Game::currentSlot = 0;
