// The files of the companions and scenery actors.
#include "actors/Luciole.h"
#include "actors/LuciolesDeco.h"
#include "catalog/AssetBuilder.h"

using Art = AssetBuilder::Art;

// The collectable firefly and the decorative one. The hint a tap near a hidden firefly plays is one
// of the effects (addSounds).
void addFireflies(AssetBuilder& b) {
    b.add(Luciole::PICTURE, Art::FIREFLY, 10, 10).index = 0;
    b.add(LuciolesDeco::PICTURE, Art::FIREFLY, 8, 8).index = 1;
}
