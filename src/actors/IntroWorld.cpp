/*
 * Plays a scripted scene one frame at a time, driven by the frames counter and by landedAt, whose
 * zero means the hero is still falling. Each update lights and places the beams from the hero's
 * height, notes the landing, then takes him through fall, rest, get-up, stand and walk. initIntro
 * must succeed before the beams are added or updated. The caller has to watch done and stop
 * updating, since updateIntro does not check it.
 */
#include "actors/IntroWorld.h"

#include <algorithm>

#include "shared/Placement.h"
#include "world/PathsLevels.h"

using platform::Sprite;

std::string IntroWorld::beamPath(int i) {
    return "Images/introWorld1/lumiere" + std::to_string(i) + ".png";
}

IntroWorld* IntroWorld::create(platform::Layer* layer, Player* hero) {
    return platform::Factory::retained<IntroWorld>(&IntroWorld::initIntro, layer, hero);
}

bool IntroWorld::initIntro(platform::Layer* aLayer, Player* aHero) {
    if (!aLayer || !aHero) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    hero = aHero;
    for (int i = 0; i < BEAM_COUNT; ++i) {
        beams[i] = Sprite::create(beamPath(i));
        placement::setAtPoint(beams[i], BEAM_X[i], 0.f, layoutSize);
    }
    hero->position = HERO_START;
    done = false;
    frames = landedAt = 0;
    shift0 = shift1 = shift2 = 0;
    stoodUp = false;
    return true;
}

std::vector<std::string> IntroWorld::pictures() {
    std::vector<std::string> paths;
    for (int i = 0; i < BEAM_COUNT; ++i) paths.push_back(beamPath(i));
    return paths;
}

void IntroWorld::addIntroToLayer() {
    for (auto& b : beams) layer->addChild(b, BEAM_Z_ORDER);
}

void IntroWorld::updateIntro() {
    const float y = hero->position.y;
    const int d = frames - landedAt;
    lightBeams(y, d);
    const int shifts[BEAM_COUNT] = {shift0, shift1, shift2};
    for (int i = 0; i < BEAM_COUNT; ++i) {
        placement::setAtPoint(beams[i], BEAM_X[i] + static_cast<float>(shifts[i]), 0.f, layoutSize);
    }
    if (frames % DRIFT_PERIOD == 0) drift();
    // The fall adds one point on even frames, so y reaches 121 in frame 240 and landedAt becomes
    // 241. This comes before moveHero so that he stops falling at once.
    if (y == LANDING_Y && landedAt == 0) landedAt = frames;
    moveHero(frames - landedAt);
    // Exact equality again: the start line's y must be a whole number greater than LANDING_Y, or
    // the walk would step past it.
    if (hero->position.y == PathsLevels::startPositions[0].y) {
        done = true;
        hero->changeState(Player::STAND);
        hero->walkStart = hero->position;
    }
    frames += 1;
}

void IntroWorld::lightBeams(float y, int d) {
    // Full brightness until y 97, then dimmer: at the landing (157 - 121) / 60 gives 0.6, an
    // opacity of 61. The term below takes that to zero 108 frames later.
    float a = std::min((157.f - y) / 60.f, 1.f);
    if (landedAt != 0) a = std::max(a - static_cast<float>(d) / 180.f, 0.f);
    const auto opacity = static_cast<std::uint8_t>(static_cast<int>(a * static_cast<float>(BEAM_OPACITY)));
    for (auto& b : beams) {
        if (b) b->setOpacity(opacity);
    }
}

void IntroWorld::drift() {
    // shift2 only falls, so shift0 turns once: it goes down to -14, where shift2 becomes -2, and
    // climbs from then on.
    shift0 += shift2 >= -1 ? -1 : 1;
    if (shift0 % 4 == 0) shift1 -= 1;
    if (shift0 % 7 == 0) shift2 -= 1;
}

void IntroWorld::moveHero(int d) {
    // d counts from this frame on the frame of the landing, so the hero lies still for 120 frames.
    if (landedAt == 0) {
        hero->changeState(Player::FALL);
        if (frames % 2 == 0) hero->position.y += 1.f;
        return;
    }
    if (d < LIE_FRAMES) {
        hero->changeState(Player::GET_UP);
        hero->frame = 0;
        hero->ticks = 3;
        return;
    }
    // The get-up animation decides when he stands: until it shows STOOD_UP_FRAME each call ends
    // here, whatever d is.
    if (!stoodUp) {
        if (hero->frame == STOOD_UP_FRAME) stoodUp = true;
        if (!stoodUp) return;
    }
    if (d < WALK_START) {
        hero->changeState(Player::STAND);
        if (d == FIDGET_START) hero->idleVariant = true;
        if (d < FIDGET_RELEASE) {
            hero->idleHold = false;
            hero->frame = hero->frameCounts[hero->spriteIndex] - 2;
        } else if (d == FIDGET_RELEASE) {
            hero->idleHold = true;
            hero->idleHoldSteps = 0;
        }
        return;
    }
    hero->changeState(Player::WALK);
    hero->changeDirection(Player::DOWN);
    if (frames % 2 == 0) hero->position.y += 1.f;
}
