#include "GameInput.h"

#include "InputRecorder.h"
#include "app/NativeEntry.h"
#include "app/Placement.h"
#include "platform/Director.h"

namespace {
constexpr int kFinger = 0;

struct Mapping {
    double offsetX;  // window points left of the design area
    double scaleX;
    double scaleY;
    double perPoint;
    double frameHeight;
};

Mapping mapping(int frameH) {
    platform::Director* director = platform::Director::getInstance();
    const platform::Size win = director->getWinSize();
    const platform::Size layout = placement::layoutSize();
    const platform::View* view = director->getOpenGLView();
    return {win.width / 2.0 - layout.width / 2.0, layout.width / 320.0, layout.height / 240.0,
            view ? view->pixelsPerPoint() : 1.0, view ? view->getFrameSize().height : double(frameH)};
}
}  // namespace

platform::Vec2 GameInput::designToPixels(double x, double y) const {
    const Mapping m = mapping(frameH_);
    const double pointX = m.offsetX + x * m.scaleX;
    const double pointY = (240.0 - y) * m.scaleY;
    return {float(pointX * m.perPoint), float(m.frameHeight - pointY * m.perPoint)};
}

void GameInput::pixelsToDesign(float px, float py, double& x, double& y) const {
    const Mapping m = mapping(frameH_);
    const double pointX = px / m.perPoint;
    const double pointY = (m.frameHeight - py) / m.perPoint;
    x = (pointX - m.offsetX) / m.scaleX;
    y = 240.0 - pointY / m.scaleY;
}

void GameInput::touchAtPixel(script::CommandKind kind, float px, float py) {
    double x = 0, y = 0;
    pixelsToDesign(px, py, x, y);
    // The point as a script line would write it, so that a replay gives the game the very same touch.
    script::Command c;
    c.kind = kind;
    c.numbers = {x, y};
    const script::ParseResult again = script::parse(script::format(c));
    if (again.ok() && again.commands.size() == 1 && again.commands[0].numbers.size() == 2) {
        x = again.commands[0].numbers[0];
        y = again.commands[0].numbers[1];
    }
    touch(kind, x, y);
}

void GameInput::record(script::CommandKind kind, std::vector<double> numbers) {
    if (!recorder_) return;
    script::Command c;
    c.kind = kind;
    c.numbers = std::move(numbers);
    recorder_->record(c);
}

void GameInput::touch(script::CommandKind kind, double x, double y) {
    const platform::Vec2 p = designToPixels(x, y);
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
            return;
    }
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
    if (recorder_ && counted) recorder_->frame();
}

void GameInput::note(const script::Command& command) {
    if (recorder_) recorder_->record(command);
}
