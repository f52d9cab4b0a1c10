/*
 * Creates auto-released scenes and sizes each to the window when it is initialised.
 */
#include "platform/Scene.h"

#include "platform/Director.h"
#include "platform/Factory.h"

namespace platform {

Scene* Scene::create() {
    return Factory::autoreleased<Scene>(&Scene::init);
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace platform
