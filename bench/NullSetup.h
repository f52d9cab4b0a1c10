#pragma once

// Helpers of the benchmark programs that run parts of the game on the null backend.
#include <memory>

#include "catalog/AssetCatalog.h"
#include "platform/Director.h"
#include "platform/View.h"
#include "platform/null/NullBackend.h"

namespace bench {

// A fresh director on the null backend with a 320 x 240 view at the design size.
inline platform::Director* freshNullDirector() {
    platform::Director::reset();
    platform::Director* director = platform::Director::getInstance();
    director->setBackend(platform::null::makeBackend());
    auto view = std::make_unique<platform::View>();
    view->setFrameSize(320, 240);
    view->setDesignResolutionSize(320, 240, platform::ResolutionPolicy::FixedHeight);
    director->setOpenGLView(std::move(view));
    return director;
}

// Every picture of the asset catalogue declared in the fake registry, at the catalogue's stand-in
// sizes, so that every sprite exists.
inline void fakeCataloguePictures() {
    auto& fakes = platform::null::FakeImageRegistry::instance();
    for (const AssetCatalog::Entry& e : AssetCatalog::entries()) {
        if (e.kind != AssetCatalog::Kind::PNG && e.kind != AssetCatalog::Kind::JPEG) continue;
        const int w = e.width > 0 ? static_cast<int>(e.width) : AssetCatalog::kDesignWidth;
        const int h = e.height > 0 ? static_cast<int>(e.height) : AssetCatalog::kDesignHeight;
        fakes.set(e.path, w, h);
    }
}

}  // namespace bench
