/*
 * Runs the sliding note staff, the teaching of words and the matching of tapped letters.
 * updateMusicom drives everything from frame counters that show, hide, startPulse and the touch
 * methods reset to 0. A tap on a note starts its pulse, sends a letter up from the hero and writes
 * the letter into playedLetters, which checkValidity reads backwards from playedPos. playWord only
 * sets up a lesson; updatePlayWord carries it out once the staff has finished sliding.
 */
#include "musicom/Musicom.h"

#include <cstdint>
#include <cstdlib>

#include "audio/SFX.h"
#include "hero/Player.h"
#include "shared/Placement.h"

using platform::Sprite;

namespace {

// The slide and fade counters keep rising after their limit, so t goes beyond 1 here. The resting
// position of the staff and the button's settled opacity rely on the result staying at 1.
float ease(float t) {
    return placement::smoothStepEased(0.f, 1.f, t);
}

platform::Size sizeOf(const Sprite* sprite) {
    return sprite ? sprite->getContentSize() : platform::Size{};
}

}  // namespace

// '{' is the character after 'z': it has a picture path but no note, since letterIndex stops at
// 'z'.
std::string Musicom::letterPicturePath(char c) {
    if (c < 'a' || c > '{') return "";
    return std::string("Images/musicom/") + c + ".png";
}

int Musicom::letterIndex(char c) {
    return c >= 'a' && c <= 'z' ? c - 'a' : -1;
}

Musicom* Musicom::create(platform::Layer* layer, Player* hero) {
    return platform::Factory::retained<Musicom>(&Musicom::initMusicom, layer, hero);
}

// Only the middle row is shifted. Index 10 is row 1, column 1, so x = 45 + 22 + 15 = 82, while
// index 18 starts row 2 at 45 again.
float Musicom::noteX(int i) {
    const int r = rowOf(i), c = i % kNotesPerRow;
    return kNoteLeft + kNotePitchX * float(c) + kOddRowShift * float(r % 2);
}

bool Musicom::initMusicom(platform::Layer* aLayer, Player* aHero) {
    if (!aLayer || !aHero) return false;
    layoutSize = placement::layoutSize();
    layer = aLayer;
    hero = aHero;
    for (bool& locked : letterLocked) locked = true;
    resetPlayedLetters();

    staffSprite = Sprite::create(STAFF_PICTURE);
    const float h = staffHeight();
    placement::setAtPoint(staffSprite, 0.f, -h, layoutSize);
    buttonSprite = Sprite::create(BUTTON_PICTURE);
    if (buttonSprite) {
        const float left = placement::DESIGN_SIZE.width * 0.5f - sizeOf(buttonSprite).width * 0.5f;
        placement::setAtPoint(buttonSprite, left, 5.f, layoutSize);
        buttonSprite->setOpacity(0);
    }
    for (int i = 0; i < kLetterCount; ++i) {
        LetterSprite& note = notes[i];
        note.x = noteX(i);
        note.y = kNoteTop + kNotePitchY * float(rowOf(i)) - h;
        // Any value beyond kPulseEndFrame will do: the note rests until startPulse sets the frame
        // to 0.
        note.frame = 100.f;
        note.active = false;
        note.sprite = Sprite::create(POINT_PICTURE);
        placement::setAtPoint(note.sprite, note.x, note.y, layoutSize);
    }

    if (staffSprite) layer->addChild(staffSprite, kStaffZOrder);
    if (buttonSprite) layer->addChild(buttonSprite, kStaffZOrder);
    for (LetterSprite& note : notes)
        if (note.sprite) layer->addChild(note.sprite, kStaffZOrder);
    return true;
}

float Musicom::staffHeight() const {
    return sizeOf(staffSprite).height;
}

// The counters advance last, so a value reset to 0 by a touch or by show is seen as 0 by the next
// update. updateHintButton depends on this to notice a touch.
void Musicom::updateMusicom() {
    slide();
    updateHintButton();
    updatePlayerLetters();
    ++slideFrames;
    ++buttonFadeFrames;
    ++idleFrames;
}

void Musicom::slide() {
    const float t = float(slideFrames) / float(kSlideFrames);
    const float s = shown ? ease(t) : 1.f - ease(t);
    const float h = staffHeight();
    const float offset = s * h;
    placement::setAtPoint(staffSprite, 0.f, offset - h, layoutSize);

    // Runs before the notes are drawn, so a pulse started here, or a picture replaced here, is
    // already handled by the loop below in the same update.
    updatePlayWord();

    slideScale_ = s;
    for (int i = 0; i < kLetterCount; ++i) {
        LetterSprite& note = notes[i];
        note.y = kNotePitchY * float(rowOf(i)) + kNoteTop + offset - h;
        float scale = s;
        if (note.active) {
            note.frame += 1.f;
            const float f = note.frame;
            // A pulse replaces the slide's scale: it grows from 1 to 2 over 20 frames and shrinks
            // back by frame 40. The exact comparisons below work because frame goes up in whole
            // steps from 0.
            scale = f < 20.f ? 1.f + ease(f / 20.f) : 1.f + (1.f - ease((f - 20.f) / 20.f));
            if (f == float(kPulseSoundFrame)) SFX::playLetter(char('a' + i));
            if (f == float(kPulseEndFrame)) note.active = false;
        }
        if (note.sprite) {
            placement::setAtPoint(note.sprite, note.x, note.y, layoutSize);
            note.sprite->setScale(scale);
        }
    }
}

void Musicom::updateHintButton() {
    if (shown || !owned) {
        idleFrames = 0;
        // A finished fade with buttonShown false gives opacity 0 below. A counter left at a lower
        // value would make the button flash as it faded out.
        buttonFadeFrames = kButtonFadeFrames;
        buttonShown = false;
        if (buttonSprite) buttonSprite->setOpacity(0);
    } else {
        if (idleFrames == kIdleBeforeHint) {
            if (!buttonShown) buttonFadeFrames = 0;
            buttonShown = true;
        }
        // An idle count of 0 means a touch since the last update. After the staff closes, the
        // count restarts from 1 instead, because the branch above clears it before updateMusicom
        // adds one.
        if (idleFrames == 0 && buttonShown) {
            buttonFadeFrames = 0;
            buttonShown = false;
        }
    }
    const float v = 255.f * ease(float(buttonFadeFrames) / float(kButtonFadeFrames));
    const int opacity = buttonShown ? int(v) : int(255.f - v);
    if (buttonSprite) buttonSprite->setOpacity(std::uint8_t(opacity & 0xFF));
}

void Musicom::show() {
    if (shown) return;
    // playWord sets playingWord before it calls show, so a lesson opens the staff without this
    // sound.
    if (!playingWord) SFX::playSFX(SFX::SFX_MUSICOM_OK);
    slideFrames = 0;
    shown = true;
}

void Musicom::hide() {
    if (!shown) return;
    slideFrames = 0;
    shown = false;
}

void Musicom::touchBegan(platform::Vec2 point) {
    touchStart = point;
    idleFrames = 0;
}

void Musicom::touchMove(platform::Vec2) {
    idleFrames = 0;
}

void Musicom::touchCancel(platform::Vec2) {
    idleFrames = 0;
}

bool Musicom::touchEnd(platform::Vec2 point, bool isTap) {
    idleFrames = 0;
    if (!owned) return false;
    const auto inOpenZone = [](float x) { return x >= kOpenZoneLeft && x <= kOpenZoneRight; };
    if (shown && isTap) {
        bool used = false;
        // The loop does not stop at the first hit, so where pictures overlap each note under the
        // finger plays, in alphabetical order. Locked notes respond and are recorded as well.
        for (int i = 0; i < kLetterCount; ++i) {
            LetterSprite& note = notes[i];
            const platform::Size s = sizeOf(note.sprite);
            if (point.x < note.x || point.x > note.x + s.width || point.y < note.y ||
                point.y > note.y + s.height)
                continue;
            // playLetter only shows the flying picture. The sound comes from the pulse, in slide,
            // when it reaches kPulseSoundFrame.
            startPulse(i);
            const char c = char('a' + i);
            playLetter(c);
            // playedPos is the next slot to write, which is also the oldest letter. checkValidity
            // and playedRing both count from it.
            playedLetters[playedPos] = c;
            playedPos = (playedPos + 1) % kRingLength;
            used = true;
        }
        // A tap below the middle of the screen puts the staff away.
        if (point.y > placement::DESIGN_SIZE.height * 0.5f) {
            hide();
            used = true;
        }
        return used;
    }
    if (shown) {
        const int dx = int(touchStart.x - point.x);
        // A drag up ends near the top, from below the staff, and not far sideways.
        if (std::abs(dx) <= 160 && point.y <= 40.f && touchStart.y >= 80.f) {
            hide();
            return true;
        }
        return false;
    }
    if (isTap) {
        if (inOpenZone(point.x) && point.y <= kOpenZoneBottom) {
            show();
            return true;
        }
        return false;
    }
    // Both ends of the drag must lie in the narrow strip: from (160, 20) to (150, 90) opens the
    // staff, while ending at x = 200 does not.
    if (inOpenZone(touchStart.x) && inOpenZone(point.x) && touchStart.y <= kOpenZoneBottom &&
        point.y >= 80.f) {
        show();
        return true;
    }
    return false;
}

void Musicom::startPulse(int i) {
    notes[i].frame = 0.f;
    notes[i].active = true;
}

// Slots are used in turn, so a slot still in flight when its turn comes holds the oldest letter.
// The three offsets spread quick successive taps to the left, right and centre of the hero. The
// sprite starts invisible because it is only placed by the next updatePlayerLetters.
void Musicom::playLetter(char c) {
    LetterSprite& slot = flyingLetters[nextFlying];
    // A slot still in flight gives up its picture before it is reused.
    if (slot.sprite) slot.sprite->removeFromParent();
    slot.sprite.reset();
    const int offsets[3] = {-10, 10, 0};
    slot.x = hero->position.x + float(offsets[nextFlying % 3]);
    slot.y = hero->position.y;
    slot.sprite = Sprite::create(letterPicturePath(c));
    if (slot.sprite) {
        slot.sprite->setScale(0.f);
        slot.sprite->setOpacity(0);
        layer->addChild(slot.sprite, kLettersZOrder);
    }
    slot.active = true;
    slot.frame = 0.f;
    nextFlying = (nextFlying + 1) % kFlyingSlots;
}

void Musicom::playLetterSound(char c) {
    SFX::playLetter(c);
}

void Musicom::updatePlayerLetters() {
    for (LetterSprite& slot : flyingLetters) {
        if (!slot.active) continue;
        slot.y -= 0.5f;
        const float f = slot.frame;
        float opacity, scale;
        // The letter fades in and grows until frame 30, then does the reverse: at frame 45 the
        // opacity is 127 and the scale 0.5. Frame 60 is the last one drawn, at zero, before the
        // slot is freed.
        if (f <= 30.f) {
            opacity = f * 255.f / 30.f;
            scale = f / 30.f;
        } else {
            opacity = 255.f - (f - 30.f) * 255.f / 30.f;
            scale = 1.f - (f - 30.f) / 30.f;
        }
        if (slot.sprite) {
            slot.sprite->setOpacity(std::uint8_t(int(opacity) & 0xFF));
            slot.sprite->setScale(scale);
            placement::setAtPoint(slot.sprite, slot.x, slot.y, layoutSize);
        }
        slot.frame = f + 1.f;
        if (slot.frame == float(kFlightFrames)) {
            slot.active = false;
            if (slot.sprite) slot.sprite->removeFromParent();
            slot.sprite.reset();
        }
    }
}

bool Musicom::checkValidity(const std::string& word) const {
    const int n = static_cast<int>(word.size());
    if (n > kRingLength) return false;
    // Steps back n slots from the next write position; adding kRingLength keeps the value from
    // going negative. With playedPos 2 and a five-letter word, start is 23 and the slots read are
    // 23, 24, 25, 0 and 1. An empty word skips the loop and matches.
    const int start = (playedPos - n + kRingLength) % kRingLength;
    for (int i = 0; i < n; ++i) {
        const char w = word[i];
        if (w >= 'a' && w <= '{' && w != playedLetters[(start + i) % kRingLength]) return false;
    }
    return true;
}

bool Musicom::checkIfValid(const std::string& word, const char* ring, int length) {
    if (word.empty() || !ring || length <= 0) return false;
    const int n = static_cast<int>(word.size());
    // Every start whose letter is the word's first is tried in turn; the first full match wins.
    for (int p = 0; p < length; ++p) {
        // The ring is read as a circle: in "lohel" the word "hello" starts at p = 2 and wraps to
        // slots 0 and 1. Unlike in checkValidity, a space in the word has to match a space in the
        // ring.
        if (ring[p] != word[0]) continue;
        int i = 1;
        while (i < n && ring[(p + i) % length] == word[i]) ++i;
        if (i == n) return true;
    }
    return false;
}

bool Musicom::playWord(const std::string& word) {
    bool anyLocked = false;
    // Characters that are not notes count as unlocked, so a word made only of those, or an empty
    // one, starts no lesson.
    for (char c : word) anyLocked = anyLocked || isLocked(c);
    if (!anyLocked) {
        hide();
        playingWord = false;
        return false;
    }
    playingWord = true;
    show();
    wordToPlay = word;
    wordLetter = 0;
    wordFrames = 0;
    return true;
}

void Musicom::updatePlayWord() {
    // show sets slideFrames to 0, so the lesson waits for the full slide. If the staff was already
    // out and at rest, it starts on the next update.
    if (!playingWord || wordLetter >= int(wordToPlay.size()) || slideFrames < kSlideFrames) return;
    const int i = letterIndex(wordToPlay[wordLetter]);
    if (i >= 0) {
        // Each character takes 60 counts: the pulse starts at 0 and the letter unlocks at 30,
        // while the note is shrinking back. A character without a note uses up its 60 counts
        // silently, and a letter already unlocked is pulsed again.
        if (wordFrames % kTeachFrames == 0) {
            startPulse(i);
        } else if (wordFrames % (kTeachFrames / 2) == 0) {
            letterLocked[i] = false;
            replaceNotePicture(i, letterPicturePath(char('a' + i)));
        }
    }
    ++wordFrames;
    if (wordFrames % kTeachFrames == 0) {
        ++wordLetter;
        if (wordLetter >= int(wordToPlay.size())) {
            hide();
            playingWord = false;
        }
    }
}

void Musicom::unlockLetter(int i) {
    if (i < 0 || i >= kLetterCount) return;
    letterLocked[i] = false;
    replaceNotePicture(i, letterPicturePath(char('a' + i)));
}

void Musicom::replaceNotePicture(int i, const std::string& path) {
    LetterSprite& note = notes[i];
    // The swap may fall in the middle of a pulse, so the old scale is carried over to avoid a
    // jump. Without an old sprite the staff's current slide scale stands in.
    const float scale = note.sprite ? note.sprite->getScale() : slideScale_;
    if (note.sprite) note.sprite->removeFromParent();
    note.sprite = Sprite::create(path);
    if (!note.sprite) return;
    placement::setAtPoint(note.sprite, note.x, note.y, layoutSize);
    note.sprite->setScale(scale);
    layer->addChild(note.sprite, kStaffZOrder);
}

void Musicom::resetPlayedLetters() {
    // '0' lies outside the letters a word is tested for, so untouched slots cannot match one.
    for (char& c : playedLetters) c = '0';
    playedPos = 0;
}

std::string Musicom::playedRing() const {
    std::string ring;
    for (int i = 0; i < kRingLength; ++i) ring += playedLetters[(playedPos + i) % kRingLength];
    return ring;
}

int Musicom::unlockedCount() const {
    int n = 0;
    for (bool locked : letterLocked) n += locked ? 0 : 1;
    return n;
}

bool Musicom::isLocked(char c) const {
    const int i = letterIndex(c);
    return i >= 0 && letterLocked[i];
}

platform::Vec2 Musicom::noteCentre(char c) const {
    const int i = letterIndex(c);
    if (i < 0) return {};
    const platform::Size s = sizeOf(notes[i].sprite);
    return {notes[i].x + s.width * 0.5f, notes[i].y + s.height * 0.5f};
}
