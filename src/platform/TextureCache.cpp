/*
 * Holds one reference to each texture by path, so that repeated requests share one texture.
 * addImage asks the director's image source for the size and creates the texture from it; the
 * remove calls give the cache's reference back. Decoded pixels are tracked by Texture itself, so
 * byte counts, unloading and the filter on prefetch lists go through its static functions and also
 * cover textures that have left this map.
 */
#include "platform/TextureCache.h"

#include <set>

#include "platform/Backend.h"
#include "platform/Director.h"

namespace platform {

TextureCache::~TextureCache() {
    removeAllTextures();
}

Texture* TextureCache::addImage(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    ImageSource* source = Director::getInstance()->imageSource();
    if (!source) return nullptr;
    const std::optional<ImageSize> size = source->probe(path);
    // A failed probe leaves no entry, so asking for the same path again probes again.
    if (!size) return nullptr;
    Texture* texture = Texture::create(path, size->width, size->height);  // the cache's reference
    textures_.emplace(path, texture);
    return texture;
}

Texture* TextureCache::textureForPath(const std::string& path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            // Erased first, as release() may free the texture and the map must not keep its
            // pointer.
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForPath(const std::string& path) {
    if (Texture* texture = textureForPath(path)) removeTexture(texture);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->referenceCount() == 1) {
            Texture* texture = it->second;
            it = textures_.erase(it);
            texture->release();
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture*> textures;
    // The map is emptied before the first release, so whatever a release sets off sees an empty
    // cache and cannot invalidate this loop's iterators.
    textures.swap(textures_);
    for (auto& entry : textures) entry.second->release();
}

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    ImageSource* source = Director::getInstance()->imageSource();
    if (!source) return;
    const std::set<std::string> decoded = Texture::decodedPaths();
    std::vector<std::string> wanted;
    wanted.reserve(paths.size());
    for (const std::string& path : paths)
        if (!decoded.count(path)) wanted.push_back(path);
    // An empty list is passed on too, since it still has to replace the list given before.
    source->prefetch(wanted);
}

void TextureCache::addPrefetch(const std::string& path) {
    ImageSource* source = Director::getInstance()->imageSource();
    if (source && !Texture::decodedPaths().count(path)) source->addPrefetch(path);
}

std::size_t TextureCache::decodedBytes() const {
    return Texture::decodedBytesOfAll();
}

void TextureCache::reloadAllTextures() {
    Texture::unloadAll();
}

void TextureCache::unloadPictures(const std::vector<std::string>& paths) {
    Texture::unloadPaths({paths.begin(), paths.end()});
}

}  // namespace platform
