/*
 * Spells a short text with letter pictures that appear one by one, bob around a rest point and
 * fade out together. changeWord loads the pictures unseen; updateGUIword then reveals them through
 * playNextLetter, moves them and, with autoHide, calls hideLetters after the last one. nextLetter
 * separates the shown characters from the waiting ones. busy stays true from changeWord until the
 * fade-out has run its course or cleanLetters is called.
 */
#include "musicom/GUIword.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "audio/SFX.h"
#include "musicom/Musicom.h"
#include "shared/Placement.h"

namespace {

// How far the first six letters bob sideways and up and down; the others use 1 and 1.
constexpr float kBobX[6] = {-1.76f, -0.78f, -1.f, -1.f, 0.89f, -0.78f};
constexpr float kBobY[6] = {1.32f, 1.f, 0.69f, -0.45f, -1.f, -0.69f};

}  // namespace

GUIword* GUIword::create(platform::Layer* layer, int zOrder) {
    return platform::Factory::retained<GUIword>(&GUIword::initGUIword, layer, zOrder);
}

bool GUIword::initGUIword(platform::Layer* aLayer, int aZOrder) {
    if (!aLayer) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    zOrder = aZOrder;
    for (WordLetter& record : letters) resetRecord(record);
    word.clear();
    nextLetter = 0;
    busy = false;
    bobClock = 0;
    letterClock = 0;
    hiding = false;
    hideFrames = 0;
    return true;
}

void GUIword::resetRecord(WordLetter& record) {
    record = WordLetter{};
}

std::vector<std::string> GUIword::pictures(const std::string& text) {
    std::vector<std::string> paths;
    // Same length cap and letter test as changeWord; a repeated letter is listed again, so "sorry"
    // gives five paths.
    for (std::size_t i = 0; i < text.size() && i < std::size_t(kMaxLetters); ++i)
        if (isLetter(text[i])) paths.push_back(Musicom::letterPicturePath(text[i]));
    return paths;
}

void GUIword::changeWord(float x, float y, const std::string& text, bool hideByItself) {
    baseX = x;
    baseY = y;
    word = text.substr(0, std::min<std::size_t>(text.size(), kMaxLetters));
    autoHide = hideByItself;
    for (int i = 0; i < kMaxLetters; ++i) {
        WordLetter& record = letters[i];
        // Taken off the layer first, since the reset drops the pointer to the sprite.
        if (record.sprite) record.sprite->removeFromParent();
        resetRecord(record);
        if (i >= int(word.size()) || !isLetter(word[i])) continue;
        record.sprite = platform::Sprite::create(Musicom::letterPicturePath(word[i]));
        // Set before the letter is revealed: updateGUIword already handles it, but its frames stay
        // at 0, and so do its opacity and scale.
        record.letter = word[i];
        if (record.sprite) {
            record.sprite->setOpacity(0);
            layer->addChild(record.sprite, zOrder);
        }
    }
    busy = true;
    letterClock = 0;
    nextLetter = 0;
    hiding = false;
    hideFrames = 0;
}

void GUIword::revealLetter(int p, bool sound, bool twoLines) {
    if (p < 0 || p >= int(word.size())) return;
    WordLetter& record = letters[p];
    const char c = word[p];
    if (isLetter(c)) {
        if (sound) SFX::playLetter(c);
        record.letter = c;
    } else {
        record.letter = '0';
    }
    record.frames = 0;
    record.fading = false;
    // r is 0 to 11, so a single line rests unevenly between baseY - 5 and baseY + 6. Of two lines,
    // the first rests between baseY - 23 and baseY - 12, the second between baseY - 11 and baseY.
    const float r = float(lrand48() % 12);
    if (!twoLines) {
        record.restX = baseX + kLetterPitch * float(p);
        record.restY = baseY + 6.f - r;
    } else if (p < kLineLength) {
        record.restX = baseX + kLetterPitch * float(p);
        record.restY = baseY - 12.f - r;
    } else {
        record.restX = baseX + kLetterPitch * float(p - kLineLength);
        record.restY = baseY - r;
    }
    nextLetter = p + 1;
}

void GUIword::playNextLetter() {
    revealLetter(nextLetter, true, int(word.size()) >= kTwoLineLength);
}

void GUIword::showAllNow() {
    // One line whatever the length: character 20 rests at baseX + 360. The letters still fade in
    // over the next kAppearFrames updates.
    for (int p = nextLetter; p < int(word.size()); ++p) revealLetter(p, false, false);
    nextLetter = std::max(nextLetter, int(word.size()));
}

void GUIword::hideLetters() {
    for (WordLetter& record : letters) {
        if (record.letter == '0') continue;
        record.fading = true;
        record.frames = 0;
    }
    hiding = true;
    hideFrames = 0;
}

void GUIword::cleanLetters() {
    for (WordLetter& record : letters) {
        if (record.letter != '0' && record.sprite) record.sprite->removeFromParent();
        resetRecord(record);
    }
    word.clear();
    nextLetter = 0;
    bobClock = 0;
    busy = false;
    hiding = false;
    hideFrames = 0;
}

void GUIword::updateGUIword() {
    // The clock starts at 0, so the first character comes on the first update and character p
    // comes 60 * p updates later.
    if (letterClock % kLetterFrames == 0) {
        if (nextLetter >= int(word.size())) {
            // Without the hiding test the fade-out would restart every 60 frames and hideFrames
            // would never reach kEndFrames.
            if (autoHide && !hiding) hideLetters();
        } else {
            playNextLetter();
        }
    }
    for (int i = 0; i < kMaxLetters; ++i) {
        WordLetter& record = letters[i];
        if (record.letter == '0') continue;
        // Varies pace and reach by position: letter 0 has m = 0 and turns in 120 frames; letter 1
        // has m = 4 + 3 + 2 = 9, turns in 390 and swings 5 * 0.78 = 3.9 points sideways.
        const int m = (4 * i % 7) + (3 * i % 5) + (5 * i % 3);
        const int period = (m + 4) * 30;
        const double q = double(bobClock) / double(period);
        const double a = 2.0 * std::numbers::pi * (q - std::floor(q));
        const double hx = i < 6 ? kBobX[i] : 1.0, hy = i < 6 ? kBobY[i] : 1.0;
        record.x = float(record.restX + std::cos(a) * (m + 1) / 2.0 * hx);
        record.y = float(record.restY + std::sin(a) * (m + 1) / 2.0 * hy);
        const float v = record.fading ? std::clamp(1.f - float(record.frames) / float(kFadeFrames), 0.f, 1.f)
                                      : std::clamp(float(record.frames) / float(kAppearFrames), 0.f, 1.f);
        if (record.sprite) {
            record.sprite->setOpacity(std::uint8_t(int(v * 255.f)));
            record.sprite->setScale(v);
            placement::setAtPoint(record.sprite, record.x, record.y, layoutSize);
        }
        if (i < nextLetter) ++record.frames;
    }
    // The letters are gone after 120 frames; busy drops 20 frames later.
    if (hiding && hideFrames < kEndFrames) {
        ++hideFrames;
        if (hideFrames == kEndFrames) busy = false;
    }
    ++letterClock;
    ++bobClock;
}
