/*
 * Runs the game inside the calling process with no window. start() assembles a backend, settles
 * the save directory and launches; after that the caller advances frames through step() and sends
 * input through the native entry points, with design points converted to pixels on the way.
 * started_ gates the rest: before a start, input is dropped and the queries answer false or zero.
 * The file-level running pointer holds the process to one started instance until that instance's
 * destructor clears it.
 */
#include "drive/HeadlessGame.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/NativeEntry.h"
#include "drive/FrameMapping.h"
#include "drive/GameLaunch.h"
#include "drive/PlayShortcuts.h"
#include "platform/Director.h"
#include "platform/null/NullBackend.h"

namespace {
// A function-local static is built on first use, so a factory can be registered whatever the order
// of static initialisation.
HeadlessGame::RenderingBackendFactory& renderingFactory() {
    static HeadlessGame::RenderingBackendFactory factory;
    return factory;
}
HeadlessGame* running = nullptr;

std::string makeTemporaryDirectory() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "musicom-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the directory, so pattern holds the real
    // path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary save directory in " + base.string());
    return pattern;
}
}  // namespace

void HeadlessGame::setRenderingBackendFactory(RenderingBackendFactory factory) {
    renderingFactory() = std::move(factory);
}

bool HeadlessGame::hasRenderingBackendFactory() {
    return static_cast<bool>(renderingFactory());
}

HeadlessGame::HeadlessGame(HeadlessOptions options) : options_(std::move(options)) {}

HeadlessGame::~HeadlessGame() {
    // An instance whose start() was refused never set started_, so destroying it leaves the
    // running game and its pointer alone.
    if (started_) {
        native::shutdown();
        running = nullptr;
    }
    if (ownsWritableDir_) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(writableDir_, ec);
    }
}

void HeadlessGame::start() {
    if (started_) return;
    if (running) throw std::runtime_error("another headless game is running");

    platform::Backend backend;
    if (options_.render) {
        // An empty std::function throws bad_function_call when called, hence the test before the
        // call.
        if (!renderingFactory())
            throw std::runtime_error("drawing needs a rendering backend, and none is registered");
        std::string error;
        backend = renderingFactory()(options_.frameWidth, options_.frameHeight, &error);
        if (!backend.renderer)
            throw std::runtime_error("the rendering backend cannot draw" +
                                     (error.empty() ? "" : ": " + error));
    } else {
        backend = platform::null::makeBackend();
    }
    if (options_.prepareBackend) options_.prepareBackend(backend);

    if (options_.writableDir.empty()) {
        if (writableDir_.empty()) {
            writableDir_ = makeTemporaryDirectory();
            ownsWritableDir_ = true;
        }
    } else {
        writableDir_ = options_.writableDir;
    }

    // Both marks are set before the launch, so if launchGame throws, the destructor still shuts
    // the game down and frees the slot.
    running = this;
    started_ = true;
    // The copy keeps just the LaunchSettings part of the options; its directory is then replaced,
    // since the option may be empty while writableDir_ is the one in use.
    LaunchSettings launch = options_;
    launch.writableDir = writableDir_;
    launchGame(std::move(backend), launch);
}

void HeadlessGame::step(int frames) {
    // runsFrames() is asked again before each frame, so step(100) stops early if the app ends on
    // the way.
    for (int i = 0; i < frames && runsFrames(); ++i) {
        native::renderFrame();
        if (options_.afterFrame) options_.afterFrame();
    }
}

void HeadlessGame::runFrame(bool) {
    step();
}

platform::Vec2 HeadlessGame::designToPixels(float x, float y) const {
    return FrameMapping::designToPixels(x, y);
}

void HeadlessGame::touchDown(float x, float y) {
    if (!started_) return;
    const platform::Vec2 p = designToPixels(x, y);
    native::touchBegan(kTouchId, p.x, p.y);
}

void HeadlessGame::touchMove(float x, float y) {
    if (!started_) return;
    const platform::Vec2 p = designToPixels(x, y);
    native::touchMoved(kTouchId, p.x, p.y);
}

void HeadlessGame::touchUp(float x, float y) {
    if (!started_) return;
    const platform::Vec2 p = designToPixels(x, y);
    native::touchEnded(kTouchId, p.x, p.y);
}

void HeadlessGame::touchCancel() {
    if (started_) native::touchCancelled(kTouchId);
}

void HeadlessGame::tap(float x, float y) {
    touchDown(x, y);
    // The frame in between lets the game see the finger down before it lifts. No frame follows the
    // release; the caller runs it.
    step();
    touchUp(x, y);
}

void HeadlessGame::backKey() {
    if (started_) native::backKey();
}

void HeadlessGame::enterBackground() {
    if (started_) native::pause();
}

void HeadlessGame::enterForeground() {
    if (started_) native::resume();
}

void HeadlessGame::loseGraphicsContext() {
    if (started_) native::rendererReady(options_.frameWidth, options_.frameHeight);
}

bool HeadlessGame::screenshot(const std::string& file) {
    if (!started_) return false;
    platform::Director* director = platform::Director::getInstance();
    platform::Renderer* renderer = director->renderer();
    if (!renderer) return false;
    // Before the first frame nothing has been drawn, so the scene is drawn once to give the
    // picture content.
    if (director->frameCount() == 0) director->drawScene();
    return renderer->saveScreenshot(file);
}

bool HeadlessGame::hasEnded() const {
    return started_ && native::hasEnded();
}

unsigned long HeadlessGame::frame() const {
    if (!started_) return 0;
    return platform::Director::getInstance()->frameCount();
}

bool HeadlessGame::play(int slot) {
    return PlayShortcuts::play(*this, slot);
}

bool HeadlessGame::warp(int screen) {
    return PlayShortcuts::warp(*this, screen);
}

bool HeadlessGame::endings() {
    return PlayShortcuts::endings(*this);
}
