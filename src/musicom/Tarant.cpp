/*
 * Runs a question-and-answer encounter, from the animation phases to the closing music.
 * updateTarant asks the current question through display, swaps the picture on the layer and tests
 * the Musicom's latest taps against the answer. A right answer is handed to playWord, and the next
 * question waits until that lesson ends. When the questions run out, the phase moves to happy and
 * then to closing, while handleTap can start an attack that ends in a fade back to idle.
 */
#include "musicom/Tarant.h"

#include <algorithm>

#include "audio/SFX.h"
#include "musicom/GUIword.h"
#include "musicom/Musicom.h"
#include "platform/Director.h"
#include "platform/TextureCache.h"
#include "shared/FadeInOut.h"
#include "shared/Placement.h"

namespace {

std::string picture(const char* name, int n) {
    return std::string("Images/tarant/") + name + std::to_string(n) + ".png";
}

template <std::size_t N>
void load(std::array<platform::RefPtr<platform::Sprite>, N>& frames, std::string (*path)(int),
          platform::Size layout) {
    platform::TextureCache& cache = platform::Director::getInstance()->getTextureCache();
    for (std::size_t n = 0; n < N; ++n) {
        platform::Sprite* sprite = platform::Sprite::create(path(int(n)));
        // A picture that fails to load leaves its entry null; updateTarant then shows nothing for
        // that step.
        if (!sprite) continue;
        // The sprite keeps its picture: it goes with the sprite instead of staying cached.
        cache.removeTexture(sprite->getTexture());
        placement::setAtPoint(sprite, 0.f, 0.f, layout);
        frames[n] = sprite;
    }
}

template <std::size_t N>
platform::Sprite* heldOnLast(const std::array<platform::RefPtr<platform::Sprite>, N>& frames, int index,
                             bool& onLast) {
    // The index may run past the end: with 5 frames, index 7 gives frame 4 and sets onLast.
    // Callers use onLast to trigger what follows the animation.
    const int last = int(N) - 1;
    onLast = index >= last;
    return frames[std::size_t(std::min(index, last))];
}

// Pictures the tarantula will not show again go, decoded pixels and all (the array keeps its size);
// the last one of an animation is held while it ends.
template <std::size_t N>
void letGoBefore(std::array<platform::RefPtr<platform::Sprite>, N>& frames, int index) {
    // The bound n + 1 < N spares the last frame whatever the index, because heldOnLast keeps
    // returning it.
    for (std::size_t n = 0; n + 1 < N && int(n) < index; ++n) frames[n].reset();
}

template <std::size_t N>
void letGoAll(std::array<platform::RefPtr<platform::Sprite>, N>& frames) {
    for (auto& frame : frames) frame.reset();
}

}  // namespace

std::string Tarant::standPicture(int n) {
    return picture("tarantstand", n);
}
std::string Tarant::happyPicture(int n) {
    return picture("taranthappy", n);
}
std::string Tarant::killPicture(int n) {
    return picture("tarantkill", n);
}
std::string Tarant::endPicture(int n) {
    return picture("tarant_fin", n);
}

std::vector<std::string> Tarant::pictures() {
    std::vector<std::string> paths;
    const struct {
        int count;
        std::string (*path)(int);
    } animations[] = {{kStandFrames, &Tarant::standPicture},
                      {kHappyFrames, &Tarant::happyPicture},
                      {kKillFrames, &Tarant::killPicture},
                      {kEndFrames, &Tarant::endPicture}};
    for (const auto& a : animations)
        for (int n = 0; n < a.count; ++n) paths.push_back(a.path(n));
    for (const std::string& path : FadeInOut::pictures()) paths.push_back(path);
    return paths;
}

Tarant* Tarant::create(platform::Layer* layer, Musicom* musicom) {
    return platform::Factory::retained<Tarant>(&Tarant::initTarant, layer, musicom);
}

Tarant::~Tarant() {
    if (fade) fade->removeFromParent();
}

bool Tarant::initTarant(platform::Layer* aLayer, Musicom* aMusicom) {
    // The question's letters are drawn on the Musicom's layer, not on the tarantula's, so both
    // layers are required.
    if (!aLayer || !aMusicom || !aMusicom->layer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    musicom = aMusicom;
    load(standFrames, &Tarant::standPicture, layoutSize);
    load(happyFrames, &Tarant::happyPicture, layoutSize);
    load(killFrames, &Tarant::killPicture, layoutSize);
    load(endFrames, &Tarant::endPicture, layoutSize);
    display = platform::RefPtr<GUIword>::adopt(GUIword::create(musicom->layer, Musicom::kLettersZOrder));
    if (!display) return false;
    for (int q = 0; q < kQuestionCount; ++q) {
        questions[q] = QUESTIONS[q];
        answers[q] = ANSWERS[q];
    }
    fade = platform::RefPtr<FadeInOut>::adopt(FadeInOut::create());
    return fade != nullptr;
}

bool Tarant::checkWord() const {
    // Outside the range there is no answer to compare. This covers a negative question and the
    // state after the last answer, when question equals kQuestionCount.
    if (question < 0 || question >= kQuestionCount) return false;
    return musicom->checkValidity(answers[question]);
}

// Returns true only when the tap was used. Setting phaseFrames to 0 makes the attack play from its
// first picture.
bool Tarant::handleTap(platform::Vec2 point) {
    if (point.y < kAttackFromY) return false;
    phase = PHASE_ATTACK;
    phaseFrames = 0;
    return true;
}

platform::Sprite* Tarant::pictureForPhase() {
    bool onLast = false;
    switch (phase) {
        case PHASE_IDLE:
            // Uses the overall frame count rather than phaseFrames, so the standing loop is not
            // restarted by a return to idle.
            return standFrames[std::size_t(frames / kFramesPerPicture % kStandFrames)];
        case PHASE_ATTACK: {
            platform::Sprite* p = heldOnLast(killFrames, phaseFrames / kFramesPerPicture, onLast);
            // The last attack picture stays up while the screen darkens. The fadingIn test avoids
            // restarting a fade that is already running.
            if (onLast && !fade->fadingIn) fade->fadeIn(kDarkenFrames);
            return p;
        }
        case PHASE_HAPPY: {
            // Happy once every question is answered: it stands and attacks no more; the happy and
            // closing animations play once.
            letGoAll(standFrames);
            letGoAll(killFrames);
            letGoBefore(happyFrames, phaseFrames / kFramesPerPicture);
            platform::Sprite* p = heldOnLast(happyFrames, phaseFrames / kFramesPerPicture, onLast);
            if (onLast) {
                // The last happy picture is still returned for this update; the closing pictures
                // start with the next one, which is when the happy frames are released.
                phase = PHASE_CLOSING;
                phaseFrames = 0;
                SFX::volumeDown();
            }
            return p;
        }
        case PHASE_CLOSING: {
            letGoAll(happyFrames);
            letGoBefore(endFrames, phaseFrames / kFramesPerEndPicture);
            platform::Sprite* p = heldOnLast(endFrames, phaseFrames / kFramesPerEndPicture, onLast);
            // This phase keeps returning its last picture, so finished makes sure the volume and
            // music calls happen once and not on each update.
            if (onLast && !finished) {
                SFX::volumeUp();
                SFX::playBGM(SFX::BGM_TEASER);
                finished = true;
            }
            return p;
        }
        default:
            return nullptr;
    }
}

void Tarant::updateTarant() {
    // A question is put up again whenever the display becomes free, until it is answered. The
    // playingWord test holds it back while the Musicom is teaching the previous answer.
    if (frames > kFirstQuestionFrames && !display->busy && !questionsDone && !musicom->playingWord) {
        if (question >= kQuestionCount) {
            questionsDone = true;
            phase = PHASE_HAPPY;
            phaseFrames = 0;
        } else if (question >= 0) {
            display->changeWord(kQuestionX, kQuestionY, questions[question], false);
        }
    }
    // The old picture leaves the layer before pictureForPhase runs, since that call may release
    // the frame it belongs to.
    if (frames != 0 && shown) shown->removeFromParent();
    shown = pictureForPhase();
    if (shown) layer->addChild(shown);

    if (checkWord()) {
        SFX::playSFX(SFX::SFX_ENIGMA);
        display->showAllNow();
        display->hideLetters();
        // The answer must be read before question moves on. The increment also matters for the
        // next update: the same taps are still the latest in the ring and would count as a right
        // answer again.
        musicom->playWord(answers[question]);
        ++question;
    }
    // The screen is dark at this point, so the change from the attack to the standing picture is
    // hidden. Clearing fadeDone keeps this result from being taken for the end of a later attack's
    // fade.
    if (fade->fadeDone && phase == PHASE_ATTACK) {
        fade->fadeDone = false;
        fade->fadeOut(kClearFrames);
        phaseFrames = 0;
        phase = PHASE_IDLE;
    }
    display->updateGUIword();
    ++phaseFrames;
    ++frames;
}

// Only initTarant loads the pictures, so after this call the phases have nothing left to show.
void Tarant::unloadTarant() {
    if (shown) shown->removeFromParent();
    shown = nullptr;
    for (auto& s : standFrames) s.reset();
    for (auto& s : happyFrames) s.reset();
    for (auto& s : killFrames) s.reset();
    for (auto& s : endFrames) s.reset();
    display->cleanLetters();
    if (fade) fade->removeFromParent();
}
