/*
 * Builds picture paths from table names and a number counted from 1; an object's number is checked
 * against its frameCount, a cutscene's is used as given.
 */
#include "objects/AnimationsDatabase.h"

std::string AnimationsDatabase::framePath(int object, int state, int picture) {
    const Animation& own = record(object, state);
    if (own.frameCount <= 0 || picture < 1 || picture > own.frameCount) return {};
    std::string path = kAnimationsFolder + record(object, 2).name + "/" + own.name;
    if (own.frameCount > 1) path += std::to_string(picture);
    return path + ".png";
}

std::string AnimationsDatabase::cutsceneFramePath(const std::string& path, int picture) {
    return path + std::to_string(picture) + ".png";
}
