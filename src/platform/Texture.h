#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/Types.h"

namespace platform {

// An image known by its size. The pixels are decoded by a drawing backend only when first drawn,
// and dropped again by unload() (a lost graphics context, a reload).
class Texture : public Ref {
  public:
    // Backend-owned decoded form of the pixels.
    struct Handle {
        virtual ~Handle() = default;
        // Memory the decoded pixels take.
        virtual std::size_t bytes() const { return 0; }
    };

    // The caller owns the one reference of the new texture (the cache does).
    static Texture* create(const std::string& path, int pixelsWide, int pixelsHigh);

    const std::string& path() const { return path_; }
    int pixelsWide() const { return pixelsWide_; }
    int pixelsHigh() const { return pixelsHigh_; }
    // Size in design points: pixels divided by the director's content scale factor.
    Size getContentSize() const;

    Handle* handle() const { return handle_.get(); }
    void setHandle(std::unique_ptr<Handle> handle) { handle_ = std::move(handle); }
    bool decodeFailed() const { return decodeFailed_; }
    void setDecodeFailed(bool failed) { decodeFailed_ = failed; }
    void unload() {
        handle_.reset();
        decodeFailed_ = false;
    }
    // Drops the decoded pixels of every texture alive, cached or held by sprites.
    static void unloadAll();
    // The same for the textures alive of these paths.
    static void unloadPaths(const std::set<std::string>& paths);
    // Bytes of the decoded pixels of every texture alive.
    static std::size_t decodedBytesOfAll();
    // The paths of the textures alive whose pixels are decoded, cached or held by sprites.
    static std::set<std::string> decodedPaths();

  protected:
    ~Texture() override;

  private:
    Texture(std::string path, int w, int h);

    std::string path_;
    int pixelsWide_;
    int pixelsHigh_;
    std::unique_ptr<Handle> handle_;
    bool decodeFailed_ = false;
};

}  // namespace platform
