// A fixture of the layering check: a screen layer asks the screen machine to leave it, a named
// exception.
#pragma once

#include "app/MainScene.h"
#include "save/SaveData.h"
