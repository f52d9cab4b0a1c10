/*
 * Draws rain in one of two ways, chosen by screen: single falling drops, or full-screen impact and
 * rain pictures shown in turn. initRain creates just the sprites its screen needs, addRainToLayer
 * puts them in the layer, and updateRain then advances them. The picture cycles both read counter,
 * which moves on once per update after they have used it.
 */
#include "actors/Rain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shared/Placement.h"

using platform::Sprite;

int Rain::dropCountFor(int s) {
    if (s == 38) return 13;
    if (s == 39) return 25;
    return 0;
}

std::string Rain::impactPath(int s, int i) {
    return "Images/decors/m2_" + std::to_string(s - 20) + "_impact" + std::to_string(i) + ".png";
}

std::string Rain::sheetPath(int i) {
    return "Images/decors/pluie" + std::to_string(i) + ".png";
}

float Rain::musicCap(int s) {
    if (s < FIRST_SCREEN || s > LAST_SCREEN) return 1.f;
    // The cap rises screen by screen: 1/5 on FIRST_SCREEN, 1/4 on the next. Screens without rain
    // get 1, which is no cap.
    return 1.f / static_cast<float>(5 - (s - FIRST_SCREEN));
}

float Rain::startX(long random, int index, float dropWidth) {
    const float half = placement::DESIGN_SIZE.width / 2.f;
    // The lower bound of 1 keeps the remainder below from dividing by zero when a drop is very
    // wide. With a half of 150 and a drop 10 wide, span is 145: even indexes land at 150 to 294,
    // odd ones at 0 to 144, so both halves get rain.
    const long span = std::max(1L, static_cast<long>(std::floor(half - dropWidth * 0.5f)));
    return static_cast<float>(random % span) + (index % 2 == 0 ? half : 0.f);
}

Rain* Rain::create(platform::Layer* layer, int s) {
    return platform::Factory::retained<Rain>(&Rain::initRain, layer, s);
}

bool Rain::initRain(platform::Layer* aLayer, int s) {
    if (!aLayer || s < FIRST_SCREEN || s > LAST_SCREEN) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    screen = s;
    shownFrame = 0;
    counter = 0;
    dropCount = dropCountFor(s);
    for (int i = 0; i < dropCount; ++i) {
        drops[i].sprite = Sprite::create(DROP_PICTURE);
        // The sprite must exist by now, because startDrop reads its width.
        startDrop(i, 0.f);
        placement::setAtPoint(drops[i].sprite, drops[i].x, drops[i].y, layoutSize);
    }
    if (!usesDrops(s)) {
        for (int i = 0; i < IMPACT_COUNT; ++i) {
            impacts[i] = Sprite::create(impactPath(s, i));
            placement::setAtPoint(impacts[i], 0.f, 0.f, layoutSize);
        }
        for (int i = 0; i < SHEET_COUNT; ++i) {
            sheets[i] = Sprite::create(sheetPath(i));
            placement::setAtPoint(sheets[i], 0.f, 0.f, layoutSize);
        }
    }
    return true;
}

void Rain::startDrop(int i, float extraHeight) {
    Drop& d = drops[i];
    const float width = d.sprite ? d.sprite->getContentSize().width : 0.f;
    d.x = startX(lrand48(), i, width);
    // Random heights above the top edge keep the drops from arriving in one row.
    d.y = -static_cast<float>(lrand48() % START_HEIGHT) - extraHeight;
}

void Rain::updateRain() {
    if (usesDrops(screen)) {
        for (int i = 0; i < dropCount; ++i) {
            Drop& d = drops[i];
            d.y += DROP_SPEED;
            if (d.y > placement::DESIGN_SIZE.height)
                startDrop(i, d.sprite ? d.sprite->getContentSize().height : 0.f);
            placement::setAtPoint(d.sprite, d.x, d.y, layoutSize);
        }
    } else {
        PictureCycle::step(impacts, shownFrame, counter);
        showSheet();
    }
    counter += 1;
}

void Rain::showSheet() {
    // Each sheet stays for FRAMES_PER_SHEET updates, and the remainder leads back to sheet 0 after
    // the last.
    const int shown = counter / FRAMES_PER_SHEET % SHEET_COUNT;
    for (int i = 0; i < SHEET_COUNT; ++i) {
        if (sheets[i]) sheets[i]->setVisible(i == shown);
    }
}

std::vector<std::string> Rain::pictures(int s) {
    // This list has to name the same files that initRain loads for the screen. All drops share one
    // picture, so it appears once.
    if (s < FIRST_SCREEN || s > LAST_SCREEN) return {};
    if (usesDrops(s)) return {DROP_PICTURE};
    std::vector<std::string> paths;
    for (int i = 0; i < IMPACT_COUNT; ++i) paths.push_back(impactPath(s, i));
    for (int i = 0; i < SHEET_COUNT; ++i) paths.push_back(sheetPath(i));
    return paths;
}

void Rain::addRainToLayer() {
    for (int i = 0; i < dropCount; ++i) layer->addChild(drops[i].sprite, DROP_Z_ORDER);
    for (auto& p : impacts) layer->addChild(p, IMPACT_Z_ORDER);
    for (auto& p : sheets) layer->addChild(p, SHEET_Z_ORDER);
    // Only the rain picture the next update shows: the arrival frame, under the black of the fade,
    // need not draw all nine full-screen pictures.
    if (!usesDrops(screen)) showSheet();
}
