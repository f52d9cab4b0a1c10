/*
 * Plays a one-time scene through a chain of flags: heard, appearing, vanishing, done. updateGhost
 * asks the Musicom for the word until it is found, then lets the display finish each text before
 * the next stage starts. phaseFrames is shared by the stages: it times the fade-in, restarts at 0
 * for the fade-out and runs on after done to time the return of control.
 */
#include "musicom/GhostQuest.h"

#include <cstdint>

#include "audio/SFX.h"
#include "hero/Player.h"
#include "musicom/GUIword.h"
#include "musicom/Musicom.h"
#include "shared/Placement.h"

namespace {
float ease(float t) {
    return placement::smoothStepEased(0.f, 1.f, t);
}
}  // namespace

GhostQuest* GhostQuest::create(platform::Layer* layer, platform::Layer* wordLayer, Musicom* musicom,
                               Player* hero) {
    return platform::Factory::retained<GhostQuest>(&GhostQuest::initGhost, layer, wordLayer, musicom, hero);
}

bool GhostQuest::initGhost(platform::Layer* aLayer, platform::Layer* wordLayer, Musicom* aMusicom,
                           Player* aHero) {
    if (!aLayer || !wordLayer || !aMusicom || !aHero) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    musicom = aMusicom;
    hero = aHero;
    // create returns a retained reference; adopt takes it over without retaining again.
    display = platform::RefPtr<GUIword>::adopt(GUIword::create(wordLayer, Musicom::kLettersZOrder));
    if (!display) return false;
    sprite = platform::Sprite::create(PICTURE);
    if (sprite) {
        sprite->setVisible(false);
        placement::setAtPoint(sprite, position.x, position.y, layoutSize);
    }
    return true;
}

void GhostQuest::setOpacity(float value) {
    if (sprite) sprite->setOpacity(std::uint8_t(int(value)));
}

void GhostQuest::updateGhost() {
    if (done) {
        // Counts the frames of the control rule's window after the end, then stops.
        if (heard && phaseFrames < vanishFrames + kReleaseFrames) ++phaseFrames;
        return;
    }
    if (!heard && musicom->checkValidity(heardWord)) {
        display->changeWord(hero->position.x + kWordDX, hero->position.y + kWordDY, heardWord, true);
        musicom->hide();
        heard = true;
        SFX::playSFX(SFX::SFX_ENIGMA);
    }
    if (heard) {
        display->updateGUIword();
        // Also true during the fade-in, but the opacity 0 set here is then replaced further down
        // in the same update.
        if (!display->busy) {
            if (sprite) {
                sprite->setVisible(true);
                sprite->setOpacity(0);
            }
            appearing = true;
        }
    }
    if (appearing && !vanishing) {
        setOpacity(255.f * ease(float(phaseFrames) / float(appearFrames)));
        ++phaseFrames;
        // Second display step in this update, so the answer's characters come every 30 frames.
        display->updateGUIword();
        if (phaseFrames == appearFrames) display->changeWord(kAnswerX, kAnswerY, answer, true);
        // The display is idle throughout the fade-in too, so the frame test keeps the scene from
        // ending before the answer has started.
        if (phaseFrames > appearFrames && !display->busy) {
            musicom->playWord(heardWord);
            phaseFrames = 0;
            vanishing = true;
        }
    }
    if (vanishing) {
        setOpacity(255.f - 255.f * ease(float(phaseFrames) / float(vanishFrames)));
        ++phaseFrames;
        // phaseFrames is left at 160 and later stops at 180; givesControlBack holds from 160 to
        // 179.
        if (phaseFrames == vanishFrames) done = true;
    }
    ++frames;
}

void GhostQuest::addGhostToLayer() {
    if (done) return;
    if (sprite) layer->addChild(sprite, kDepth);
}
