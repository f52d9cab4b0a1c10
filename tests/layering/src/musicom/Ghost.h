// A fixture of the layering check: the Musicom's folder includes the play layer, above it.
#pragma once

#include "musicom/Musicom.h"
#include "world/Game.h"
