#include "world/PathsLevels.h"

// The level tables. Exit points are where the painted path leaves each screen, at the hero's
// position; side exits lie at the height of the hero spots of the screen's objects so walks to
// them stay on the path.

const int PathsLevels::screensByWorld[kWorldCount + 1] = {0, 20, 42, 70, 72};

const platform::Vec2 PathsLevels::startPositions[kWorldCount] = {
    {160, 157}, {253, 159}, {200, 167}, {160, 165}};

// topExit, rightExit, bottomExit, leftExit, topScreen, rightScreen, bottomScreen, leftScreen, music
const ScreenExits PathsLevels::pathsExits[kScreenCount] = {
    // 1: the meadow: east to 2, west to 5
    {{0, 0}, {320, 157}, {0, 0}, {0, 157}, 0, 2, 0, 5, 2},
    // 2: the golden apple's path: east to 3, west back to 1
    {{0, 0}, {320, 160}, {0, 0}, {0, 160}, 0, 3, 0, 1, 2},
    // 3: the frog pond and its gap: east to 4 across the gap, west to 2
    {{0, 0}, {320, 145}, {0, 0}, {0, 145}, 0, 4, 0, 2, 2},
    // 4: the fly's hole, a dead end: west to 3
    {{0, 0}, {0, 0}, {0, 0}, {0, 159}, 0, 0, 0, 3, 2},
    // 5: the blob's clearing: east to 1, down through the clearing to 6
    {{0, 0}, {320, 145}, {98, 240}, {0, 0}, 0, 1, 6, 0, 2},
    // 6: the crossroads: up the hill to 5, east to 7, west into the cave mouth 11
    {{148, 144}, {320, 162}, {0, 0}, {10, 162}, 5, 7, 0, 11, 2},
    // 7: the riverside: east to 8, down to the lake 18, west to 6
    {{0, 0}, {320, 162}, {200, 240}, {0, 162}, 0, 8, 18, 6, 2},
    // 8: the tree foot: up the trunk to 20, east to 9, west to 7
    {{236, 125}, {320, 160}, {0, 0}, {0, 160}, 20, 9, 0, 7, 2},
    // 9: the feather tree: east to 10, west to 8
    {{0, 0}, {320, 160}, {0, 0}, {0, 160}, 0, 10, 0, 8, 2},
    // 10: the wasp's nest, a dead end: west to 9
    {{0, 0}, {0, 0}, {0, 0}, {0, 160}, 0, 0, 0, 9, 2},
    // 11: the cave mouth: east out to 6, down into the cave 12
    {{0, 0}, {320, 160}, {150, 240}, {0, 0}, 0, 6, 12, 0, 5},
    // 12: the cave hall: up to 11, east to 13, west to 15
    {{160, 130}, {320, 170}, {0, 0}, {0, 170}, 11, 13, 0, 15, 5},
    // 13: the ghost's gallery: east to 14, west to 12
    {{0, 0}, {320, 165}, {0, 0}, {0, 165}, 0, 14, 0, 12, 5},
    // 14: the bottle's ledge: down to 16, west to 13
    {{0, 0}, {0, 0}, {240, 240}, {0, 175}, 0, 0, 16, 13, 5},
    // 15: the crying monster's den, a dead end: east to 12
    {{0, 0}, {320, 181}, {0, 0}, {0, 0}, 0, 12, 0, 0, 5},
    // 16: the statue's hall: up to 14, west to 17
    {{200, 135}, {0, 0}, {0, 0}, {0, 182}, 14, 0, 0, 17, 5},
    // 17: the locked door: up through it to world 2, east to 16
    {{70, 120}, {320, 179}, {0, 0}, {0, 0}, 21, 16, 0, 0, 5},
    // 18: the lake shore: up to 7, east to 19
    {{120, 115}, {320, 160}, {0, 0}, {0, 0}, 7, 19, 0, 0, 6},
    // 19: the waterfall, a dead end: west to 18
    {{0, 0}, {0, 0}, {0, 0}, {0, 155}, 0, 0, 0, 18, 6},
    // 20: the tree top, a dead end: down the trunk to 8
    {{0, 0}, {0, 0}, {225, 240}, {0, 0}, 0, 0, 8, 0, 2},
    // 21: the door of world 2: west to 22
    {{0, 0}, {0, 0}, {0, 0}, {0, 159}, 0, 0, 0, 22, 9},
    // 22: the star potato's field: east to 21, west to 23
    {{0, 0}, {320, 159}, {0, 0}, {0, 159}, 0, 21, 0, 23, 9},
    // 23: the grey crossroads: east to 22, down the slope to 31, west to 24
    {{0, 0}, {320, 160}, {150, 240}, {0, 160}, 0, 22, 31, 24, 9},
    // 24: the ant hill: east to 23, west to 25
    {{0, 0}, {320, 157}, {0, 0}, {0, 157}, 0, 23, 0, 25, 9},
    // 25: the sleeping cat: east to 24, west to 26
    {{0, 0}, {320, 160}, {0, 0}, {0, 160}, 0, 24, 0, 26, 9},
    // 26: the weird fruit's square: up to the rain 38, east to 25, down to 28, west to 27
    {{120, 110}, {320, 152}, {190, 240}, {0, 152}, 38, 25, 28, 27, 9},
    // 27: the snake's gate, a dead end: east to 26
    {{0, 0}, {320, 158}, {0, 0}, {0, 0}, 0, 26, 0, 0, 9},
    // 28: the hollow, a dead end: up to 26
    {{160, 120}, {0, 0}, {0, 0}, {0, 0}, 26, 0, 0, 0, 9},
    // 29: the upper rope room: east to 30, down the rope to 33
    {{0, 0}, {310, 155}, {149, 210}, {0, 0}, 0, 30, 33, 0, 5},
    // 30: the mole's tunnel: east to 31, west to 29
    {{0, 0}, {320, 165}, {0, 0}, {30, 165}, 0, 31, 0, 29, 9},
    // 31: the grey valley: up the slope to 23, east to 32, west to 30
    {{150, 125}, {320, 164}, {0, 0}, {0, 164}, 23, 32, 0, 30, 9},
    // 32: the spider's corner, a dead end: west to 31
    {{0, 0}, {0, 0}, {0, 0}, {0, 164}, 0, 0, 0, 31, 9},
    // 33: the lower rope room: up the rope to 29, east to 34
    {{140, 110}, {320, 150}, {0, 0}, {0, 0}, 29, 34, 0, 0, 5},
    // 34: the tunnel: east to 35, west to 33
    {{0, 0}, {320, 155}, {0, 0}, {0, 155}, 0, 35, 0, 33, 5},
    // 35: the tunnel: east to 36, west to 34
    {{0, 0}, {320, 155}, {0, 0}, {0, 155}, 0, 36, 0, 34, 5},
    // 36: the tunnel: east to the dark room 37, west to 35
    {{0, 0}, {320, 155}, {0, 0}, {0, 155}, 0, 37, 0, 35, 5},
    // 37: the dark room, a dead end: west to 36
    {{0, 0}, {0, 0}, {0, 0}, {0, 149}, 0, 0, 0, 36, 5},
    // 38: the vulture's rock: east to 39, down to 26
    {{0, 0}, {320, 162}, {110, 240}, {0, 0}, 0, 39, 26, 0, 8},
    // 39: the crocodile's river: east to 40 across it, west to 38
    {{0, 0}, {320, 162}, {0, 0}, {0, 162}, 0, 40, 0, 38, 8},
    // 40: the rainy path: east to 41, west to 39
    {{0, 0}, {320, 160}, {0, 0}, {0, 160}, 0, 41, 0, 39, 8},
    // 41: the chicken plant: east to 42, west to 40
    {{0, 0}, {320, 155}, {0, 0}, {0, 155}, 0, 42, 0, 40, 8},
    // 42: the ghost quest's ruin, a dead end: west to 41 (the lantern's ledge below)
    {{0, 0}, {0, 0}, {197, 133}, {0, 155}, 0, 0, 0, 41, 8},
    // 43: the arrival of world 3: west to 44
    {{0, 0}, {0, 0}, {0, 0}, {0, 167}, 0, 0, 0, 44, 9},
    // 44: the dark wood: east to 43, west to 45
    {{0, 0}, {320, 167}, {0, 0}, {0, 167}, 0, 43, 0, 45, 9},
    // 45: the dark wood: east to 44, west to 46
    {{0, 0}, {320, 166}, {0, 0}, {0, 166}, 0, 44, 0, 46, 9},
    // 46: the dark wood: east to 45, west to 47
    {{0, 0}, {320, 165}, {0, 0}, {0, 165}, 0, 45, 0, 47, 9},
    // 47: the baby spider's web: east to 46, west to 48
    {{0, 0}, {320, 164}, {0, 0}, {0, 164}, 0, 46, 0, 48, 3},
    // 48: the singer's glade: east to 47, down to 51, west to 49
    {{0, 0}, {320, 163}, {120, 240}, {0, 163}, 0, 47, 51, 49, 3},
    // 49: the stalking spider: east to 48, west to 50
    {{0, 0}, {320, 163}, {0, 0}, {0, 163}, 0, 48, 0, 50, 3},
    // 50: the foot of the cliff: up to 60, east to 49
    {{160, 120}, {320, 163}, {0, 0}, {0, 0}, 60, 49, 0, 0, 3},
    // 51: the roots: up to 48, east to 52, west to 54
    {{160, 125}, {320, 165}, {0, 0}, {0, 165}, 48, 52, 0, 54, 3},
    // 52: the roots: east to 53, west to 51
    {{0, 0}, {320, 165}, {0, 0}, {0, 165}, 0, 53, 0, 51, 3},
    // 53: the roots' end, a dead end: west to 52
    {{0, 0}, {0, 0}, {0, 0}, {0, 165}, 0, 0, 0, 52, 3},
    // 54: the burrows: east to 51, down to 56, west to 55
    {{0, 0}, {320, 165}, {160, 240}, {0, 165}, 0, 51, 56, 55, 3},
    // 55: the firefly's nook, a dead end: east to 54
    {{0, 0}, {320, 163}, {0, 0}, {0, 0}, 0, 54, 0, 0, 3},
    // 56: the lower burrows: up to 54, east to 58, west to 57
    {{160, 125}, {320, 165}, {0, 0}, {0, 165}, 54, 58, 0, 57, 3},
    // 57: the cocoons, a dead end: east to 56
    {{0, 0}, {320, 163}, {0, 0}, {0, 0}, 0, 56, 0, 0, 3},
    // 58: the burrow path: east to 59, west to 56
    {{0, 0}, {320, 164}, {0, 0}, {0, 164}, 0, 59, 0, 56, 3},
    // 59: the sad mother, a dead end: west to 58
    {{0, 0}, {0, 0}, {0, 0}, {0, 164}, 0, 0, 0, 58, 3},
    // 60: the web on the cliff: east to 61, down to 50
    {{0, 0}, {320, 163}, {150, 240}, {0, 0}, 0, 61, 50, 0, 3},
    // 61: the small passage: up through it to 67, east to 62, west to 60
    {{146, 120}, {320, 166}, {0, 0}, {0, 166}, 67, 62, 0, 60, 3},
    // 62: the cliff path: up to 68, east to 63, west to 61
    {{200, 120}, {320, 166}, {0, 0}, {0, 166}, 68, 63, 0, 61, 3},
    // 63: the cliff path: east to 64, west to 62
    {{0, 0}, {320, 166}, {0, 0}, {0, 166}, 0, 64, 0, 62, 3},
    // 64: the cliff path: east to 65, west to 63
    {{0, 0}, {320, 166}, {0, 0}, {0, 166}, 0, 65, 0, 63, 3},
    // 65: the egg's stair: up to 70, east to 66, west to 64
    {{148, 125}, {320, 166}, {0, 0}, {0, 166}, 70, 66, 0, 64, 3},
    // 66: the great door: east through it to world 4, west to 65
    {{0, 0}, {320, 166}, {0, 0}, {0, 165}, 0, 71, 0, 65, 3},
    // 67: the flamingo's nest, a dead end: down the nest to 61
    {{0, 0}, {0, 0}, {164, 212}, {0, 0}, 0, 0, 61, 0, 3},
    // 68: the chest's ledge: east to 69, down to 62
    {{0, 0}, {320, 164}, {160, 240}, {0, 0}, 0, 69, 62, 0, 3},
    // 69: the chest, a dead end: west to 68
    {{0, 0}, {0, 0}, {0, 0}, {0, 164}, 0, 0, 0, 68, 3},
    // 70: the egg's nest, a dead end: down the stair to 65
    {{0, 0}, {0, 0}, {148, 213}, {0, 0}, 0, 0, 65, 0, 3},
    // 71: the closed room of world 4: east to 72
    {{0, 0}, {320, 163}, {0, 0}, {0, 0}, 0, 72, 0, 0, 4},
    // 72: the tarantula's lair, no way out (the path comes in from the west)
    {{0, 0}, {0, 0}, {0, 0}, {0, 165}, 0, 0, 0, 0, 4},
};
