#pragma once

#include <map>
#include <string>

#include "platform/Texture.h"

namespace platform {

// Textures by path. Building a texture reads only the image header (through the backend's image
// source), so creating sprites stays cheap.
class TextureCache {
  public:
    // The cached texture for path, probing the file on first use; null when it is missing or unreadable.
    Texture* addImage(const std::string& path);
    Texture* textureForPath(const std::string& path) const;
    void removeTexture(Texture* texture);
    void removeTextureForPath(const std::string& path);
    // Drops the textures no sprite holds any more (only the cache does).
    void removeUnusedTextures();
    void removeAllTextures();
    void purge() { removeAllTextures(); }
    // Drops every decoded picture, cached or held by a sprite, so the backend decodes again on next draw.
    void reloadAllTextures();
    std::size_t size() const { return textures_.size(); }

    ~TextureCache();

  private:
    std::map<std::string, Texture*> textures_;
};

}  // namespace platform
