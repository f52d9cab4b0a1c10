/*
 * Animates a sprite sheet in step with a repeating word. initMusicalObject picks a row of kSingers
 * by name and takes sheet, frame count and positions from it. loadObject then puts the sheet on
 * the layer, updateMusicalObject picks the picture from frameCounter and restarts the word
 * whenever the display is free, and unloadObject undoes loadObject. The sprites stay owned here in
 * between.
 */
#include "musicom/MusicalObject.h"

#include "musicom/GUIword.h"
#include "musicom/Musicom.h"
#include "platform/Director.h"
#include "platform/TextureCache.h"
#include "shared/Placement.h"

const MusicalObject::Singer* MusicalObject::singerNamed(const std::string& name) {
    for (const Singer& s : kSingers)
        if (name == s.name) return &s;
    return nullptr;
}

MusicalObject* MusicalObject::create(platform::Layer* layer, platform::Layer* wordLayer,
                                     const std::string& name, int screen) {
    return platform::Factory::retained<MusicalObject>(&MusicalObject::initMusicalObject, layer, wordLayer,
                                                      name, screen);
}

bool MusicalObject::initMusicalObject(platform::Layer* aLayer, platform::Layer* wordLayer,
                                      const std::string& aName, int aScreen) {
    if (!aLayer || !wordLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    name = aName;
    screen = aScreen;
    frameCounter = 0;
    pauseFrames = 50;
    display = platform::RefPtr<GUIword>::adopt(GUIword::create(wordLayer, Musicom::kLettersZOrder));
    if (!display) return false;
    singer_ = singerNamed(name);
    // An unknown name still succeeds: singer_ stays null, so loading and updating return early,
    // and sheetFrames stays 0 without being divided by.
    if (!singer_) return true;

    platform::Sprite* sheet = platform::Sprite::create(singer_->sheet);
    if (sheet) {
        const platform::Size size = sheet->getContentSize();
        frameWidth = size.width / float(singer_->frames);
        frameHeight = size.height;
        sheet->setTextureRect(0.f, 0.f, frameWidth, frameHeight);
        placement::setAtPoint(sheet, singer_->sheetAt.x, singer_->sheetAt.y, layoutSize);
        // The sprite keeps its picture: it goes with the sprite instead of staying cached.
        platform::Director::getInstance()->getTextureCache().removeTexture(sheet->getTexture());
        sprites.emplace_back(sheet);
    }
    sheetFrames = singer_->frames;
    return true;
}

void MusicalObject::startWord() {
    display->changeWord(singer_->wordAt.x, singer_->wordAt.y, singer_->word, true);
}

std::vector<std::string> MusicalObject::pictures(int aScreen) {
    std::vector<std::string> paths;
    for (const Singer& s : kSingers) {
        if (s.screen != aScreen) continue;
        paths.push_back(s.sheet);
        for (const std::string& letter : GUIword::pictures(s.word)) paths.push_back(letter);
    }
    return paths;
}

void MusicalObject::loadObject() {
    if (!singer_) return;
    startWord();
    for (platform::Sprite* sprite : sprites) layer->addChild(sprite);
}

void MusicalObject::updateMusicalObject() {
    if (!singer_) return;
    display->updateGUIword();
    // The counter is rounded down to a multiple of 6 before the division. With 6 frames each
    // picture lasts 6 updates; with 10 the steps are uneven: picture 0 covers counts 0 to 11,
    // picture 2 only 24 to 29.
    int k = (frameCounter - frameCounter % 6) / sheetFrames % sheetFrames;
    if (name == QUEEN_FROG) {
        // Count 36 is the first to wrap back to picture 0, and it starts the pause. Each paused
        // update puts the counter back to 0, so picture 0 holds until pauseFrames reaches
        // kPauseFrames. The initial 50 is above that limit, so the first song starts without a
        // pause.
        if (k == 0 && frameCounter > 10) pauseFrames = 0;
        if (k == 0 && pauseFrames < kPauseFrames) {
            ++pauseFrames;
            frameCounter = 0;
        }
        if (display->letters[0].fading) {
            frameCounter = 0;
            k = 0;
        }
    }
    shownFrame_ = k;
    for (platform::Sprite* sprite : sprites)
        sprite->setTextureRect(float(k) * frameWidth, 0.f, frameWidth, frameHeight);
    if (!display->busy) startWord();
    ++frameCounter;
}

void MusicalObject::unloadObject() {
    for (platform::Sprite* sprite : sprites) sprite->removeFromParent();
    display->cleanLetters();
}
