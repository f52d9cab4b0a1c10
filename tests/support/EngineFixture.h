#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Ref.h"
#include "platform/null/NullBackend.h"

// A fresh director on the null backend, a 320 x 240 pixel view and an empty fake picture registry.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes first, since the backend and the view below go to the director that
        // getInstance() returns after it.
        platform::Director::reset();
        platform::null::FakeImageRegistry::instance().clear();
        platform::FileUtils::getInstance().setAssetRoot("");
        director()->setBackend(platform::null::makeBackend());
        setFrame(320, 240);
    }
    void TearDown() override {
        // Drained before the reset, so pooled objects go while the director still stands.
        platform::AutoreleasePool::drain();
        platform::Director::reset();
        platform::null::FakeImageRegistry::instance().clear();
    }

    static platform::Director* director() { return platform::Director::getInstance(); }
    static void setFrame(float w, float h) {
        auto view = std::make_unique<platform::View>();
        view->setFrameSize(w, h);
        view->setDesignResolutionSize(320, 240, platform::ResolutionPolicy::FixedHeight);
        director()->setOpenGLView(std::move(view));
    }
    static void fakeImage(const std::string& path, int w, int h) {
        platform::null::FakeImageRegistry::instance().set(path, w, h);
    }
    // Fake pictures at the sizes a table gives: path, width, height.
    struct FakePicture {
        std::string path;
        int w;
        int h;
    };
    static void fakeImages(std::initializer_list<FakePicture> pictures) {
        for (const FakePicture& p : pictures) fakeImage(p.path, p.w, p.h);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    // A touch down, one frame, and the touch up at the same place; the frame is 320 x 240 pixels
    // unless a test sets another, so a pixel is a design point.
    static void tap(float x, float y) {
        director()->handleTouchBegan(0, x, y);
        frames(1);
        director()->handleTouchEnded(0, x, y);
    }
    static platform::null::NullRenderer* renderer() { return platform::null::currentRenderer(); }
    static platform::null::NullAudioDevice* audio() { return platform::null::currentAudio(); }
};
