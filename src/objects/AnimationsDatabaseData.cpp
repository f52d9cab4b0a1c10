#include "objects/AnimationsDatabase.h"

// The content tables of the interactive objects, the in-game cutscenes and the fireflies.

// clang-format off
const int AnimationsDatabase::idToScreen[kObjectCount] = {
    2, 5, 14, 19, 10, 20, 4, 9, 16, 15, 17, 22, 24, 25, 26, 27, 30, 32, 33,
    37, 38, 39, 41, 42, 47, 47, 47, 48, 49, 55, 57, 59, 60, 66, 67, 69, 70};

// position, hitArea (x, y, w, h), heroSpot, name, frameCount, frameTicks, keyItem, result, word,
// heroShown, flyShown, catShown; four records per object: idle, failure, success, done.
const Animation AnimationsDatabase::animationsDatabase[kAnimationCount] = {
    // Object 0, screen 2, pictures in "FruitGet"
    {{160, 174}, {{160, 170}, {20, 20}}, {0, 0}, "GoldenAppleShadow", 1, 6, 0, 4, "", false, false, false},
    {{0, 0}, {{160, 170}, {20, 20}}, {0, 0}, "", 0, 6, 0, 4, "", false, false, false},
    {{136, 153}, {{160, 170}, {20, 20}}, {136, 160}, "FruitGet", 29, 6, 0, 4, "", false, false, false},
    {{0, 0}, {{160, 170}, {20, 20}}, {140, 160}, "", 0, 6, 0, 4, "", false, false, false},
    // Object 1, screen 5, pictures in "BlobSuccess"
    {{76, 20}, {{32, 0}, {220, 200}}, {185, 145}, "BlobIdle", 20, 6, 4, 32, "", false, false, false},
    {{76, 25}, {{32, 0}, {220, 200}}, {185, 145}, "BlobFailure", 81, 6, 4, 34, "", false, false, false},
    {{41, 0}, {{32, 0}, {220, 200}}, {185, 145}, "BlobSuccess", 73, 6, 4, 32, "", false, false, false},
    {{35, 20}, {{32, 0}, {220, 200}}, {185, 145}, "BlobGoldIdle", 1, 6, 4, 32, "", false, false, false},
    // Object 2, screen 14, pictures in "BottleGet"
    {{170, 172}, {{160, 160}, {40, 40}}, {0, 0}, "EmptyBottle", 1, 6, 0, 5, "", false, false, false},
    {{0, 0}, {{160, 160}, {40, 40}}, {0, 0}, "", 0, 6, 0, 5, "", false, false, false},
    {{142, 163}, {{160, 160}, {40, 40}}, {140, 175}, "BottleGet", 23, 6, 0, 5, "", false, false, false},
    {{0, 0}, {{160, 160}, {40, 40}}, {140, 175}, "", 0, 6, 0, 5, "", false, false, false},
    // Object 3, screen 19, pictures in "BottleFill"
    {{0, 0}, {{200, 120}, {120, 120}}, {0, 0}, "", 0, 6, 5, 6, "", false, false, false},
    {{0, 0}, {{200, 120}, {120, 120}}, {0, 0}, "", 0, 6, 5, 6, "", false, false, false},
    {{206, 142}, {{200, 120}, {120, 120}}, {204, 155}, "BottleFill", 38, 6, 5, 6, "", false, false, false},
    {{0, 0}, {{200, 120}, {120, 120}}, {204, 155}, "", 0, 6, 5, 6, "", false, false, false},
    // Object 4, screen 10, pictures in "WaspSuccess"
    {{127, 0}, {{120, 16}, {200, 200}}, {0, 0}, "WaspIdle", 2, 6, 6, 3, "", false, false, false},
    {{68, 0}, {{120, 16}, {200, 200}}, {150, 160}, "WaspDeath", 70, 6, 6, 34, "", false, false, false},
    {{127, 0}, {{120, 16}, {200, 200}}, {150, 160}, "WaspSuccess", 112, 6, 6, 3, "", false, false, false},
    {{127, 0}, {{120, 16}, {200, 200}}, {140, 160}, "WaspSuccessIdle", 2, 6, 6, 3, "", false, false, false},
    // Object 5, screen 20, pictures in "StickSaw"
    {{250, 180}, {{240, 160}, {40, 40}}, {0, 0}, "Stick", 1, 6, 3, 1, "", false, false, false},
    {{0, 0}, {{240, 160}, {40, 40}}, {0, 0}, "", 0, 6, 3, 1, "", false, false, false},
    {{224, 165}, {{240, 160}, {40, 40}}, {225, 178}, "StickSaw", 38, 6, 3, 1, "", false, false, false},
    {{0, 0}, {{240, 160}, {40, 40}}, {227, 178}, "", 0, 6, 3, 1, "", false, false, false},
    // Object 6, screen 4, pictures in "HoleFly"
    {{0, 0}, {{220, 140}, {56, 56}}, {0, 0}, "", 0, 6, 1, 26, "", false, false, false},
    {{0, 0}, {{220, 140}, {56, 56}}, {0, 0}, "", 0, 6, 1, 26, "", false, false, false},
    {{181, 94}, {{220, 140}, {56, 56}}, {228, 159}, "HoleFly", 85, 6, 1, 26, "", false, false, false},
    {{0, 0}, {{220, 140}, {56, 56}}, {228, 159}, "", 0, 6, 1, 26, "", false, false, false},
    // Object 7, screen 9, pictures in "FeatherTree"
    {{189, 32}, {{180, 16}, {40, 40}}, {0, 0}, "Feather", 1, 6, 26, 2, "", false, false, false},
    {{0, 0}, {{180, 16}, {40, 40}}, {0, 0}, "", 0, 6, 26, 2, "", false, false, false},
    {{62, 8}, {{180, 16}, {40, 40}}, {97, 160}, "FeatherTree", 51, 6, 26, 2, "", false, false, false},
    {{0, 0}, {{180, 16}, {40, 40}}, {97, 160}, "", 0, 6, 26, 2, "", false, false, false},
    // Object 8, screen 16, pictures in "StatueFeatherSuccess"
    {{187, 103}, {{180, 80}, {120, 100}}, {0, 0}, "StatueFeatherSad", 1, 6, 2, 29, "happy", false, false, false},
    {{0, 0}, {{180, 80}, {120, 100}}, {0, 0}, "", 0, 6, 2, 29, "happy", false, false, false},
    {{187, 103}, {{180, 80}, {120, 100}}, {189, 182}, "StatueFeatherSuccess", 41, 6, 2, 29, "happy", false, true, false},
    {{187, 103}, {{180, 80}, {120, 100}}, {189, 182}, "StatueFeatherHappy", 17, 6, 2, 29, "happy", false, false, false},
    // Object 9, screen 15, pictures in "CryingMonsterSuccess"
    {{12, 101}, {{0, 100}, {110, 110}}, {150, 181}, "CryingMonsterIdle", 60, 6, 29, 7, "happy", false, false, false},
    {{12, 101}, {{0, 100}, {110, 110}}, {150, 181}, "CryingMonsterFailure", 38, 6, 29, 34, "happy", false, true, false},
    {{12, 101}, {{0, 100}, {110, 110}}, {150, 181}, "CryingMonsterSuccess", 43, 6, 29, 7, "happy", false, true, false},
    {{12, 101}, {{0, 100}, {110, 110}}, {150, 181}, "CryingMonsterSuccessIdle", 32, 6, 29, 7, "happy", false, false, false},
    // Object 10, screen 17, pictures in "LockOpen"
    {{0, 0}, {{32, 140}, {56, 90}}, {0, 0}, "", 0, 6, 7, 33, "", false, false, false},
    {{0, 0}, {{32, 140}, {56, 90}}, {0, 0}, "", 0, 6, 7, 33, "", false, false, false},
    {{54, 161}, {{32, 140}, {56, 90}}, {85, 179}, "LockOpen", 80, 6, 7, 33, "", false, true, false},
    {{0, 0}, {{32, 140}, {56, 90}}, {85, 179}, "", 0, 6, 7, 33, "", false, false, false},
    // Object 11, screen 22, pictures in "StarPotato"
    {{160, 180}, {{150, 150}, {40, 40}}, {0, 0}, "StarPotatoGround", 1, 6, 0, 11, "", false, false, false},
    {{0, 0}, {{150, 150}, {40, 40}}, {0, 0}, "", 0, 6, 0, 11, "", false, false, false},
    {{160, 153}, {{150, 150}, {40, 40}}, {164, 159}, "StarPotato", 29, 6, 0, 11, "", false, true, false},
    {{0, 0}, {{150, 150}, {40, 40}}, {164, 159}, "", 0, 6, 0, 11, "", false, false, false},
    // Object 12, screen 24, pictures in "AntGet"
    {{70, 155}, {{60, 145}, {160, 60}}, {0, 0}, "AntIdle", 24, 6, 5, 8, "", false, false, false},
    {{0, 0}, {{60, 145}, {160, 60}}, {0, 0}, "", 0, 6, 5, 8, "", false, false, false},
    {{70, 155}, {{60, 145}, {160, 60}}, {163, 157}, "AntGet", 37, 6, 5, 8, "", false, true, false},
    {{0, 0}, {{60, 145}, {160, 60}}, {163, 157}, "", 0, 6, 5, 8, "", false, false, false},
    // Object 13, screen 25, pictures in "CatJoin"
    {{62, 35}, {{60, 20}, {80, 80}}, {0, 0}, "CatSleep", 11, 6, 12, 27, "", false, false, false},
    {{62, 35}, {{60, 20}, {80, 80}}, {188, 160}, "CatPissed", 10, 6, 12, 27, "", true, true, false},
    {{62, 35}, {{60, 20}, {80, 80}}, {180, 160}, "CatJoin", 120, 6, 12, 27, "", false, true, false},
    {{130, 173}, {{60, 20}, {80, 80}}, {179, 160}, "YarnBall", 1, 6, 12, 27, "", false, false, false},
    // Object 14, screen 26, pictures in "WeirdFruit"
    {{245, 146}, {{225, 130}, {60, 60}}, {0, 0}, "WeirdFruitIdle", 1, 6, 0, 15, "", false, false, false},
    {{0, 0}, {{225, 130}, {60, 60}}, {0, 0}, "", 0, 6, 0, 15, "", false, false, false},
    {{241, 139}, {{225, 130}, {60, 60}}, {256, 152}, "WeirdFruit", 33, 6, 0, 15, "", false, true, true},
    {{0, 0}, {{225, 130}, {60, 60}}, {256, 152}, "", 0, 6, 0, 15, "", false, false, false},
    // Object 15, screen 27, pictures in "SnakeSuccess"
    {{0, 72}, {{0, 80}, {175, 160}}, {0, 0}, "Snake", 1, 6, 9, 33, "", false, false, false},
    {{0, 72}, {{0, 80}, {175, 160}}, {177, 158}, "SnakeDeath", 54, 5, 9, 34, "", false, true, true},
    {{0, 72}, {{0, 80}, {175, 160}}, {177, 158}, "SnakeSuccess", 167, 3, 9, 33, "", false, true, false},
    {{0, 0}, {{0, 80}, {175, 160}}, {177, 158}, "", 0, 6, 9, 33, "", false, false, false},
    // Object 16, screen 30, pictures in "MoleTunnelDig"
    {{41, 142}, {{50, 150}, {70, 70}}, {108, 165}, "MoleTunnelSleep", 8, 6, 29, 32, "dig", false, false, false},
    {{0, 0}, {{50, 150}, {70, 70}}, {0, 0}, "", 0, 6, 29, 32, "dig", false, false, false},
    {{41, 142}, {{50, 150}, {70, 70}}, {108, 165}, "MoleTunnelDig", 36, 6, 29, 32, "dig", true, true, true},
    {{41, 142}, {{50, 150}, {70, 70}}, {108, 165}, "MoleTunnelEnd", 8, 6, 29, 32, "dig", false, false, false},
    // Object 17, screen 32, pictures in "SpiderSuccess"
    {{0, 0}, {{160, 0}, {160, 240}}, {0, 0}, "", 0, 6, 8, 12, "", false, false, false},
    {{186, 0}, {{160, 0}, {160, 240}}, {188, 164}, "SpiderDeath", 52, 6, 8, 34, "", false, true, false},
    {{186, 0}, {{160, 0}, {160, 240}}, {190, 164}, "SpiderSuccess", 77, 6, 8, 12, "", false, true, false},
    {{0, 0}, {{160, 0}, {160, 240}}, {207, 164}, "", 0, 6, 8, 12, "", false, false, false},
    // Object 18, screen 33, pictures in "BushGet"
    {{90, 83}, {{50, 50}, {50, 60}}, {0, 0}, "Bush", 1, 6, 26, 10, "", false, false, false},
    {{0, 0}, {{50, 50}, {50, 60}}, {0, 0}, "", 0, 6, 26, 10, "", false, false, false},
    {{84, 67}, {{50, 50}, {50, 60}}, {122, 150}, "BushGet", 30, 6, 26, 10, "", false, false, true},
    {{0, 0}, {{50, 50}, {50, 60}}, {122, 150}, "", 0, 6, 26, 10, "", false, false, false},
    // Object 19, screen 37, pictures in "DiamondGet"
    {{247, 169}, {{200, 120}, {60, 60}}, {0, 0}, "Diamond", 1, 6, 31, 9, "", false, false, false},
    {{0, 0}, {{200, 120}, {60, 60}}, {0, 0}, "", 0, 6, 31, 9, "", false, false, false},
    {{226, 143}, {{200, 120}, {60, 60}}, {226, 149}, "DiamondGet", 28, 6, 31, 9, "", false, true, true},
    {{247, 169}, {{200, 120}, {60, 60}}, {229, 149}, "DiamondDone", 1, 6, 31, 9, "", false, false, false},
    // Object 20, screen 38, pictures in "VultureSuccess"
    {{56, 12}, {{40, 10}, {120, 90}}, {0, 0}, "VultureIdle", 29, 6, 14, 29, "death", false, false, false},
    {{0, 0}, {{40, 10}, {120, 90}}, {0, 0}, "", 0, 6, 14, 29, "death", false, false, false},
    {{53, 12}, {{40, 10}, {120, 90}}, {211, 162}, "VultureSuccess", 45, 6, 14, 29, "death", false, true, true},
    {{59, 12}, {{40, 10}, {120, 90}}, {211, 162}, "VultureScream", 6, 9, 14, 29, "death", false, false, false},
    // Object 21, screen 39, pictures in "CrocodileSuccessNocat"
    {{53, 138}, {{135, 145}, {80, 80}}, {80, 162}, "CrocodileIdle", 4, 6, 22, 32, "", false, false, false},
    {{53, 138}, {{135, 145}, {80, 80}}, {80, 162}, "CrocodileDeathNocat", 60, 4, 22, 34, "", false, true, true},
    {{53, 138}, {{135, 145}, {80, 80}}, {80, 162}, "CrocodileSuccessNocat", 31, 6, 22, 32, "", false, true, true},
    {{0, 0}, {{135, 145}, {80, 80}}, {80, 162}, "", 0, 6, 22, 32, "", false, false, false},
    // Object 22, screen 41, pictures in "ChickenPlantCatFly"
    {{122, 41}, {{130, 30}, {60, 50}}, {0, 0}, "ChickenPlant", 1, 6, 28, 14, "", false, false, false},
    {{0, 0}, {{130, 30}, {60, 50}}, {48, 155}, "ChickenPlantFly", 51, 6, 28, 14, "", true, false, false},
    {{0, 0}, {{130, 30}, {60, 50}}, {48, 155}, "ChickenPlantCatFly", 52, 6, 28, 14, "", true, false, false},
    {{0, 0}, {{130, 30}, {60, 50}}, {48, 155}, "", 0, 6, 28, 14, "", false, false, false},
    // Object 23, screen 42, pictures in "LanternGet"
    {{0, 0}, {{200, 120}, {50, 50}}, {197, 133}, "Lantern", 0, 6, 29, 13, "death", false, false, false},
    {{0, 0}, {{200, 120}, {50, 50}}, {0, 0}, "", 0, 6, 29, 13, "death", false, false, false},
    {{183, 96}, {{200, 120}, {50, 50}}, {197, 133}, "LanternGet", 23, 6, 29, 13, "death", false, true, true},
    {{0, 0}, {{200, 120}, {50, 50}}, {197, 133}, "", 0, 6, 29, 13, "death", false, false, false},
    // Object 24, screen 47, pictures in "InsectGet"
    {{151, 165}, {{140, 140}, {60, 60}}, {0, 0}, "BabySpider", 1, 6, 23, 30, "", false, false, false},
    {{150, 163}, {{140, 140}, {60, 60}}, {158, 164}, "InsectGetStuck", 24, 6, 23, 30, "", false, true, true},
    {{0, 0}, {{140, 140}, {60, 60}}, {0, 0}, "InsectGet", 0, 6, 23, 30, "", false, false, false},
    {{0, 0}, {{140, 140}, {60, 60}}, {158, 164}, "", 0, 6, 23, 30, "", false, false, false},
    // Object 25, screen 47, pictures in "BeetleRush"
    {{0, 126}, {{0, 0}, {0, 0}}, {100, 164}, "Beetle", 1, 6, 29, 24, "help", false, false, false},
    {{0, 0}, {{0, 0}, {0, 0}}, {0, 0}, "", 0, 6, 29, 24, "help", false, false, false},
    {{0, 126}, {{0, 0}, {0, 0}}, {100, 164}, "BeetleRush", 18, 6, 29, 24, "help", true, true, true},
    {{0, 0}, {{0, 0}, {0, 0}}, {100, 164}, "", 0, 6, 29, 24, "help", false, false, false},
    // Object 26, screen 47, pictures in "InsectGetOk"
    {{151, 179}, {{140, 140}, {60, 60}}, {0, 0}, "BabySpiderOk", 1, 6, 24, 16, "", false, false, false},
    {{0, 0}, {{140, 140}, {60, 60}}, {0, 0}, "", 0, 6, 24, 16, "", false, false, false},
    {{149, 163}, {{140, 140}, {60, 60}}, {158, 164}, "InsectGetOk", 12, 6, 24, 16, "", false, true, true},
    {{0, 0}, {{140, 140}, {60, 60}}, {158, 164}, "", 0, 6, 24, 16, "", false, false, false},
    // Object 27, screen 48, pictures in "m3_06_ok"
    {{0, 0}, {{70, 50}, {120, 120}}, {0, 0}, "m3_06_chante", 7, 8, 20, 23, "help", false, false, false},
    {{0, 0}, {{70, 50}, {120, 120}}, {0, 0}, "", 0, 6, 20, 23, "help", false, false, false},
    {{85, 0}, {{70, 50}, {120, 120}}, {197, 163}, "m3_06_ok", 40, 6, 20, 23, "help", false, true, true},
    {{0, 0}, {{70, 50}, {120, 120}}, {197, 163}, "", 0, 6, 20, 23, "help", false, false, false},
    // Object 28, screen 49, pictures in "StalkingSpiderSuccess"
    {{73, 33}, {{100, 30}, {100, 120}}, {150, 163}, "StalkingSpider", 1, 6, 26, 32, "", false, false, false},
    {{46, 0}, {{100, 30}, {100, 120}}, {150, 163}, "StalkingSpiderDeath", 17, 6, 26, 34, "", false, true, true},
    {{46, 0}, {{100, 30}, {100, 120}}, {230, 163}, "StalkingSpiderSuccess", 24, 6, 26, 32, "", true, false, true},
    {{0, 0}, {{100, 30}, {100, 120}}, {230, 163}, "", 0, 6, 26, 32, "", false, false, false},
    // Object 29, screen 55, pictures in "FireflyGet"
    {{158, 163}, {{140, 140}, {60, 60}}, {0, 0}, "Firefly", 1, 6, 0, 20, "", false, false, false},
    {{0, 0}, {{140, 140}, {60, 60}}, {0, 0}, "", 0, 6, 0, 20, "", false, false, false},
    {{153, 134}, {{140, 140}, {60, 60}}, {163, 163}, "FireflyGet", 29, 6, 0, 20, "", false, true, true},
    {{0, 0}, {{140, 140}, {60, 60}}, {163, 163}, "", 0, 6, 0, 20, "", false, false, false},
    // Object 30, screen 57, pictures in "ClawGet"
    {{35, 180}, {{20, 120}, {80, 80}}, {0, 0}, "Claw", 1, 6, 25, 19, "", false, false, false},
    {{0, 0}, {{20, 120}, {80, 80}}, {0, 0}, "", 0, 6, 25, 19, "", false, false, false},
    {{28, 159}, {{20, 120}, {80, 80}}, {45, 163}, "ClawGet", 10, 6, 25, 19, "", false, true, true},
    {{0, 0}, {{20, 120}, {80, 80}}, {45, 163}, "", 0, 6, 25, 19, "", false, false, false},
    // Object 31, screen 59, pictures in "maman_triste_enigme"
    {{160, 157}, {{160, 100}, {160, 100}}, {0, 0}, "maman_triste", 7, 6, 16, 35, "i am your friend", false, false, false},
    {{0, 0}, {{160, 100}, {160, 100}}, {0, 0}, "", 0, 6, 16, 35, "i am your friend", false, false, false},
    {{160, 157}, {{160, 100}, {160, 100}}, {157, 164}, "maman_triste_enigme", 41, 6, 16, 35, "i am your friend", false, true, true},
    {{172, 147}, {{160, 100}, {160, 100}}, {158, 164}, "maman_ok", 5, 6, 16, 35, "i am your friend", false, false, false},
    // Object 32, screen 60, pictures in "WebCut"
    {{120, 132}, {{170, 120}, {120, 100}}, {248, 163}, "Web", 1, 6, 19, 32, "", false, false, false},
    {{120, 132}, {{170, 120}, {120, 100}}, {248, 163}, "WebStuck", 21, 6, 19, 32, "", false, true, true},
    {{120, 132}, {{170, 120}, {120, 100}}, {248, 163}, "WebCut", 20, 6, 19, 32, "", false, true, true},
    {{0, 0}, {{170, 120}, {120, 100}}, {248, 163}, "", 0, 6, 19, 32, "", false, false, false},
    // Object 33, screen 66, pictures in "m3_24_open"
    {{0, 0}, {{140, 140}, {60, 60}}, {0, 0}, "OpenDoor", 0, 6, 17, 33, "", false, false, false},
    {{0, 0}, {{140, 140}, {60, 60}}, {0, 0}, "", 0, 6, 17, 33, "", false, false, false},
    {{125, 0}, {{140, 140}, {60, 60}}, {155, 165}, "m3_24_open", 53, 6, 17, 33, "", false, true, true},
    {{0, 0}, {{140, 140}, {60, 60}}, {155, 165}, "", 0, 6, 17, 33, "", false, false, false},
    // Object 34, screen 67, pictures in "m3_25egg"
    {{0, 0}, {{0, 0}, {150, 210}}, {0, 0}, "m3_25flamanstand", 13, 6, 21, 18, "", false, false, false},
    {{0, 0}, {{0, 0}, {150, 210}}, {0, 0}, "", 0, 6, 21, 18, "", false, false, false},
    {{0, 0}, {{0, 0}, {150, 210}}, {169, 162}, "m3_25egg", 61, 6, 21, 18, "", false, true, true},
    {{0, 0}, {{0, 0}, {150, 210}}, {169, 162}, "m3_25flamanok", 1, 6, 21, 18, "", false, false, false},
    // Object 35, screen 69, pictures in "m3_27open"
    {{192, 171}, {{170, 140}, {70, 60}}, {0, 0}, "Coffre", 1, 6, 18, 17, "", false, false, false},
    {{0, 0}, {{170, 140}, {70, 60}}, {0, 0}, "", 0, 6, 18, 17, "", false, false, false},
    {{123, 107}, {{170, 140}, {70, 60}}, {175, 164}, "m3_27open", 57, 6, 18, 17, "", false, true, true},
    {{0, 0}, {{170, 140}, {70, 60}}, {175, 164}, "", 0, 6, 18, 17, "", false, false, false},
    // Object 36, screen 70, pictures in "m3_23get"
    {{172, 157}, {{140, 140}, {60, 60}}, {0, 0}, "Egg", 1, 6, 0, 21, "", false, false, false},
    {{0, 0}, {{140, 140}, {60, 60}}, {0, 0}, "", 0, 6, 0, 21, "", false, false, false},
    {{140, 140}, {{140, 140}, {60, 60}}, {148, 163}, "m3_23get", 19, 6, 0, 21, "", false, true, true},
    {{0, 0}, {{140, 140}, {60, 60}}, {163, 163}, "EggDone", 1, 6, 0, 21, "", false, false, false},
};

// position, path, triggerPoint, endPoint, screen, nextScreen, frameCount, chained,
// heroShown, flyShown, catShown
const Cutscene AnimationsDatabase::cutscenes[kCutsceneCount] = {
    /*  0 */ {{120, 130}, "Images/animations/CrossGap/CrossGapRight", {115, 145}, {261, 145}, 3, 0, 29, -1, false, true, true},
    /*  1 */ {{120, 130}, "Images/animations/CrossGap/CrossGapLeft", {260, 145}, {114, 145}, 3, 0, 29, -1, false, true, true},
    /*  2 */ {{119, 0}, "Images/animations/RopeLowerRoom/RopeBottomDown", {0, 0}, {166, 150}, 33, 0, 32, -1, false, true, true},
    /*  3 */ {{119, 0}, "Images/animations/RopeLowerRoom/RopeBottomUp", {140, 150}, {168, 150}, 33, 29, 25, 5, false, true, true},
    /*  4 */ {{143, 151}, "Images/animations/RopeUpperRoom/RopeTopDown", {165, 155}, {160, 155}, 29, 33, 15, 2, false, true, true},
    /*  5 */ {{143, 151}, "Images/animations/RopeUpperRoom/RopeTopUp", {0, 0}, {167, 155}, 29, 0, 16, -1, false, true, true},
    /*  6 */ {{53, 138}, "Images/animations/Crocodile/CrocodileCrossLnocat", {80, 162}, {219, 162}, 39, 0, 26, -1, false, true, false},
    /*  7 */ {{53, 138}, "Images/animations/Crocodile/CrocodileCrossRnocat", {218, 162}, {79, 162}, 39, 0, 26, -1, false, true, false},
    /*  8 */ {{0, 160}, "Images/animations/BlackRoom/BlackRoom", {0, 160}, {0, 160}, 37, 0, 29, -1, false, true, true},
    /*  9 */ {{254, 149}, "Images/animations/DoorClose/DoorClose", {253, 159}, {253, 159}, 21, 0, 21, -1, false, true, true},
    /* 10 */ {{117, 70}, "Images/animations/SmallPassage/SmallPassage", {146, 166}, {50, 50}, 61, 67, 30, 13, false, true, false},
    /* 11 */ {{117, 70}, "Images/animations/SmallPassage/SmallPassageDown", {0, 0}, {150, 166}, 61, 0, 16, -1, false, true, true},
    /* 12 */ {{112, 130}, "Images/animations/NidUpDown/m3_25_down", {164, 162}, {160, 162}, 67, 61, 11, 11, false, true, true},
    /* 13 */ {{112, 130}, "Images/animations/NidUpDown/m3_25_up", {50, 50}, {170, 162}, 67, 0, 11, -1, false, true, true},
    /* 14 */ {{43, 142}, "Images/animations/LanternUse/lanternUse", {10, 10}, {43, 149}, 37, 0, 19, -1, false, true, true},
    /* 15 */ {{0, 0}, "Images/animations/salle_porteferme/m3_29close", {0, 0}, {160, 165}, 71, 0, 12, -1, true, true, true},
};

// position, screen, artwork
const LucioleStarter AnimationsDatabase::luciolesStarter[kLucioleCount] = {
    /*  0 */ {{280, 20}, 6, 1},
    /*  1 */ {{70, 135}, 8, 3},
    /*  2 */ {{200, 210}, 11, 5},
    /*  3 */ {{15, 115}, 18, 6},
    /*  4 */ {{270, 110}, 22, 2},
    /*  5 */ {{165, 25}, 25, 4},
    /*  6 */ {{10, 10}, 26, 7},
    /*  7 */ {{250, 220}, 28, 0},
    /*  8 */ {{160, 220}, 31, 15},
    /*  9 */ {{30, 80}, 32, 11},
    /* 10 */ {{300, 20}, 34, 14},
    /* 11 */ {{30, 140}, 53, 8},
    /* 12 */ {{250, 50}, 55, 10},
    /* 13 */ {{160, 190}, 58, 13},
    /* 14 */ {{55, 25}, 70, 19},
};
// clang-format on
