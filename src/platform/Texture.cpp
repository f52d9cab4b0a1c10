/*
 * Keeps a register of the textures alive, so that decoded pixels can be dropped, counted or listed
 * across all of them. The constructor and destructor maintain it. Unloading leaves the texture
 * object and its size in place and drops only the decoded form.
 */
#include "platform/Texture.h"

#include "platform/Director.h"

#include <set>

namespace platform {

namespace {
// These are plain pointers, not references: being registered does not keep a texture alive.
std::set<Texture*>& liveTextures() {
    static std::set<Texture*> textures;
    return textures;
}
}  // namespace

Texture::Texture(std::string path, int w, int h) : path_(std::move(path)), pixelsWide_(w), pixelsHigh_(h) {
    liveTextures().insert(this);
}

Texture::~Texture() {
    liveTextures().erase(this);
}

void Texture::unloadAll() {
    for (Texture* texture : liveTextures()) texture->unload();
}

void Texture::unloadPaths(const std::set<std::string>& paths) {
    for (Texture* texture : liveTextures())
        if (paths.count(texture->path_)) texture->unload();
}

std::size_t Texture::decodedBytesOfAll() {
    std::size_t bytes = 0;
    for (const Texture* texture : liveTextures())
        if (texture->handle_) bytes += texture->handle_->bytes();
    return bytes;
}

std::set<std::string> Texture::decodedPaths() {
    std::set<std::string> paths;
    for (const Texture* texture : liveTextures())
        if (texture->handle_) paths.insert(texture->path_);
    return paths;
}

Texture* Texture::create(const std::string& path, int pixelsWide, int pixelsHigh) {
    return new Texture(path, pixelsWide, pixelsHigh);
}

Size Texture::getContentSize() const {
    // Worked out on each call, so the size follows a changed scale factor: 640 pixels at scale 2
    // give 320 points.
    const float scale = Director::getInstance()->getContentScaleFactor();
    return {static_cast<float>(pixelsWide_) / scale, static_cast<float>(pixelsHigh_) / scale};
}

}  // namespace platform
