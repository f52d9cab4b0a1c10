/*
 * Passes each input to the native entry points and, when a recorder is set, writes down the same
 * input. Player touches arrive in frame pixels and are turned into design points first, so they
 * share one path with replayed touches. The recorder is optional and is not deleted here.
 */
#include "GameInput.h"

#include "InputRecorder.h"
#include "app/NativeEntry.h"
#include "drive/FrameMapping.h"

namespace {
// One finger id serves all touches, so moves, ends and cancels refer to the touch that began.
constexpr int kFinger = 0;
}  // namespace

void GameInput::touchAtPixel(script::CommandKind kind, float px, float py) {
    // The design point the game gets is the one the recording writes (a float, which a script line
    // of nine digits gives back exactly), so a replay gives the game the very same touch.
    const platform::Vec2 p = FrameMapping::pixelsToDesign(px, py);
    touch(kind, p.x, p.y);
}

void GameInput::record(script::CommandKind kind, std::vector<double> numbers) {
    if (!recorder_) return;
    script::Command c;
    c.kind = kind;
    c.numbers = std::move(numbers);
    recorder_->record(c);
}

void GameInput::touch(script::CommandKind kind, float x, float y) {
    const platform::Vec2 p = FrameMapping::designToPixels(x, y);
    switch (kind) {
        case script::CommandKind::Down:
            native::touchBegan(kFinger, p.x, p.y);
            break;
        case script::CommandKind::Move:
            native::touchMoved(kFinger, p.x, p.y);
            break;
        case script::CommandKind::Up:
            native::touchEnded(kFinger, p.x, p.y);
            break;
        default:
            // Other kinds reach neither the game nor the recording.
            return;
    }
    // Records the design point, not the pixels, so the line does not depend on the frame size.
    record(kind, {x, y});
}

void GameInput::cancel() {
    native::touchCancelled(kFinger);
    record(script::CommandKind::Cancel);
}

void GameInput::back() {
    native::backKey();
    record(script::CommandKind::Back);
}

void GameInput::pause() {
    native::pause();
    record(script::CommandKind::Pause);
}

void GameInput::resume() {
    native::resume();
    record(script::CommandKind::Resume);
}

void GameInput::contextLost() {
    native::rendererReady(frameW_, frameH_);
    record(script::CommandKind::ContextLost);
}

void GameInput::frame(bool counted) {
    native::renderFrame();
    // Counted after the input given before this frame was recorded, so a replay gives that input
    // ahead of the same frame.
    if (recorder_ && counted) recorder_->frame();
}

void GameInput::note(const script::Command& command) {
    if (recorder_) recorder_->record(command);
}
