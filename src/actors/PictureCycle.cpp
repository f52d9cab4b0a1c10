/*
 * Swaps two pictures' visibility when the counter reaches another picture's turn; calls in between
 * change nothing.
 */
#include "actors/PictureCycle.h"

void PictureCycle::step(const platform::RefPtr<platform::Sprite> (&pictures)[PICTURE_COUNT], int& shownFrame,
                        int counter) {
    const int k = shownFor(counter);
    if (k == shownFrame) return;
    if (pictures[shownFrame]) pictures[shownFrame]->setVisible(false);
    if (pictures[k]) pictures[k]->setVisible(true);
    shownFrame = k;
}
