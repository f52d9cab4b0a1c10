/*
 * Checks how an output area is fitted with a frame, and how the SDL window turns raw SDL events
 * into the shell's own. The fixture opens a 64 x 32 window; its helpers build SDL events and push
 * them on SDL's queue, and events() polls the window until nothing is left, so a test compares
 * what went in with what came out. That queue is shared, so anything left from opening or resizing
 * the window has to be drained before a test pushes its own events. The last test instead hands
 * the window's renderer to the director and reads the screenshots back.
 */
#include <gtest/gtest.h>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlBackend.h"
#include "sdl/SdlTestSupport.h"

using namespace platform;
using sdl::WindowEvent;
using Type = WindowEvent::Type;

namespace {

TEST(Letterbox, TheFrameIsCentredAtTheLargestScaleThatFits) {
    struct Case {
        int frameW, frameH, outW, outH;
        sdl::Viewport expected;
    };
    // In 1920 x 1080 the height limits a 960 x 720 frame: scale 1.5 gives 1440 x 1080, and the 480
    // columns left over are split into 240 a side. The last case pins the rounding: 5 x 3 in 7 x 7
    // scales by 1.4, so 4.2 rows become 4, and the 3 spare rows put y at 1.
    for (const Case& c :
         {Case{960, 720, 960, 720, {0, 0, 960, 720}}, Case{960, 720, 1920, 1080, {240, 0, 1440, 1080}},
          Case{320, 240, 320, 1000, {0, 380, 320, 240}}, Case{64, 32, 1024, 768, {0, 128, 1024, 512}},
          Case{5, 3, 7, 7, {0, 1, 7, 4}}}) {
        const sdl::Viewport v = sdl::letterbox(c.frameW, c.frameH, c.outW, c.outH);
        EXPECT_EQ(std::vector<int>({v.x, v.y, v.w, v.h}),
                  std::vector<int>({c.expected.x, c.expected.y, c.expected.w, c.expected.h}))
            << c.frameW << "x" << c.frameH << " in " << c.outW << "x" << c.outH;
    }
}

// A window on SDL's offscreen video driver: a real SDL window without any display, drawn by the
// software renderer so that no GPU driver is involved.
class SdlWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The environment has to be set before the window opens, because SDL picks its video
        // driver when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        std::string error;
        window_ = sdl::Window::open("test", 64, 32, &error);
        ASSERT_NE(window_, nullptr) << error;
        WindowEvent e;
        // Opening a window queues events of its own; they are thrown away here so that tests can
        // count theirs exactly.
        while (window_->pollEvent(e)) {
        }
    }
    void TearDown() override {
        // The window goes first, while the variables it was opened under still stand.
        window_.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }

    // SDL_PushEvent copies the event into the queue, so the address of a parameter is enough.
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates must go into the member that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event key(SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    std::vector<WindowEvent> events() {
        std::vector<WindowEvent> out;
        WindowEvent e;
        while (window_->pollEvent(e)) out.push_back(e);
        return out;
    }

    std::unique_ptr<sdl::Window> window_;
};

TEST_F(SdlWindowTest, TheLeftButtonIsTheFingerKeptToTheFrame) {
    push(mouse(SDL_MOUSEMOTION, 5, 5));  // no button held: nothing
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    push(mouse(SDL_MOUSEBUTTONDOWN, 11, 20));  // already down
    // Outside the 64 x 32 frame on both axes: x is held to the last column, 63, and y to the top
    // row, 0.
    push(mouse(SDL_MOUSEMOTION, 70, -5));
    push(mouse(SDL_MOUSEBUTTONUP, 30, 31));
    // The button is up already, so this second release yields no event.
    push(mouse(SDL_MOUSEBUTTONUP, 30, 31));
    const auto got = events();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].type, Type::PointerDown);
    EXPECT_EQ(got[0].x, 10.f);
    EXPECT_EQ(got[0].y, 20.f);
    EXPECT_EQ(got[1].type, Type::PointerMove);
    EXPECT_EQ(got[1].x, 63.f);
    EXPECT_EQ(got[1].y, 0.f);
    EXPECT_EQ(got[2].type, Type::PointerUp);
    EXPECT_EQ(got[2].x, 30.f);
    EXPECT_EQ(got[2].y, 31.f);
}

TEST_F(SdlWindowTest, FullScreenShowsTheFrameLetterboxedAndMapsTheMouseBackToFramePixels) {
    window_->setFullscreen(true);
    // Drops what the switch itself queued, leaving just the mouse events for the count below.
    events();
    ASSERT_TRUE(window_->isFullscreen());
    // The offscreen display is 1024 x 768: the 64 x 32 frame is shown 16 times as big from y = 128.
    push(mouse(SDL_MOUSEBUTTONDOWN, 512, 50));  // on the bar above the frame: dropped
    // Back in frame pixels this is 512 / 16 = 32 across and (384 - 128) / 16 = 16 down.
    push(mouse(SDL_MOUSEBUTTONDOWN, 512, 128 + 256));
    // On the bar below the frame, yet not dropped as the press was: a finger that went down must
    // come up. (767 - 128) / 16 is past the last row, so y is held to 31.
    push(mouse(SDL_MOUSEBUTTONUP, 1023, 767));
    const auto got = events();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, Type::PointerDown);
    EXPECT_EQ(got[0].x, 32.f);
    EXPECT_EQ(got[0].y, 16.f);
    EXPECT_EQ(got[1].type, Type::PointerUp);
    EXPECT_EQ(got[1].y, 31.f);
    window_->setFullscreen(false);
    events();
    EXPECT_FALSE(window_->isFullscreen());
}

TEST_F(SdlWindowTest, KeysAndWindowChangesBecomeTheShellsEvents) {
    push(key(SDLK_ESCAPE));
    push(key(SDLK_BACKSPACE));
    push(key(SDLK_BACKSPACE, true));  // auto-repeat is not another press
    // A key with no meaning to the shell leaves no trace in the list.
    push(key(SDLK_a));
    push(key(SDLK_F11));
    window_->pushScreenshotKey();
    push(key(SDLK_F3));
    push(key(SDLK_F3, true));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));  // not minimised: no second return
    // Hiding and showing are reported as the same pair as minimising and restoring.
    push(windowEvent(SDL_WINDOWEVENT_HIDDEN));
    push(windowEvent(SDL_WINDOWEVENT_SHOWN));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    std::vector<Type> types;
    for (const WindowEvent& e : events()) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<Type>{Type::Back, Type::Back, Type::ToggleFullscreen, Type::Screenshot,
                                        Type::ToggleOverlay, Type::Minimized, Type::Restored, Type::Minimized,
                                        Type::Restored, Type::Quit}));

    // The keys a tester's option presses are the keys of these events.
    for (const Type t : {Type::ToggleOverlay, Type::Back, Type::ToggleFullscreen, Type::Screenshot})
        window_->pushKey(t);
    window_->pushKey(Type::PointerDown);  // no key: nothing
    types.clear();
    for (const WindowEvent& e : events()) types.push_back(e.type);
    EXPECT_EQ(types,
              (std::vector<Type>{Type::ToggleOverlay, Type::Back, Type::ToggleFullscreen, Type::Screenshot}));
}

TEST_F(SdlWindowTest, TheWindowRendererDrawsTheFrameAndItsScreenshotKeepsTheFrameSizeInFullScreen) {
    const auto dir = sdltest::makeTempDir();
    sdltest::writePicture(dir / "Images/mark.png", {"YYYY", "BBBB"});
    Director::reset();
    FileUtils::getInstance().setAssetRoot(dir.string());
    std::string error;
    Backend backend = window_->makeBackend(false, &error);
    ASSERT_NE(backend.renderer, nullptr) << error;
    Director* director = Director::getInstance();
    director->setBackend(std::move(backend));
    auto view = std::make_unique<View>();
    view->setFrameSize(64, 32);
    view->setDesignResolutionSize(320, 240, ResolutionPolicy::FixedHeight);
    director->setOpenGLView(std::move(view));  // 480 x 240 points, 2/15 pixel a point
    director->setContentScaleFactor(2.f / 15.f);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    Sprite* s = Sprite::create("Images/mark.png");
    ASSERT_NE(s, nullptr);
    s->setAnchorPoint({0.f, 0.f});
    // 225 points x 2/15 is 30 pixels up from the bottom; the picture's 2 rows then end at 32, the
    // top of the frame.
    s->setPosition(0.f, 225.f);  // the top-left corner of the window
    scene->addChild(s);

    for (bool full : {false, true}) {
        window_->setFullscreen(full);
        events();
        director->mainLoop();
        const auto shot = dir / "shot.png";
        ASSERT_TRUE(director->renderer()->saveScreenshot(shot.string()));
        const auto rows = sdltest::readPicture(shot);
        // Still 32 rows in the second pass, although the display is 768 high: the picture saved is
        // the frame, not the screen.
        ASSERT_EQ(rows.size(), 32u);
        EXPECT_EQ(rows[0].substr(0, 5), "YYYY.") << full;
        EXPECT_EQ(rows[1].substr(0, 5), "BBBB.") << full;
        EXPECT_EQ(rows[2].substr(0, 5), ".....") << full;
        EXPECT_EQ(rows[31], std::string(64, '.')) << full;
    }
    AutoreleasePool::drain();
    // The director holds the backend made from this window, so it is reset here, before TearDown
    // destroys the window.
    Director::reset();
    FileUtils::getInstance().setAssetRoot("");
    std::filesystem::remove_all(dir);
}

}  // namespace
