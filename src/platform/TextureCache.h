#pragma once

#include <map>
#include <string>
#include <vector>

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
    // The same for the pictures of these paths only: pictures kept for later whose pixels need not
    // stay decoded meanwhile.
    void unloadPictures(const std::vector<std::string>& paths);
    std::size_t size() const { return textures_.size(); }
    // The pictures the game will draw next (the next screen's, during the fade before it), most
    // wanted first, so that a drawing backend can decode them ahead. The list replaces the one given
    // before; addPrefetch adds one path to it. Pictures already decoded, by a cached texture or one a
    // sprite holds, are left out. Nothing the game sees changes: sizes, missing pictures and what is
    // drawn stay the same, only decoding moves.
    void prefetch(const std::vector<std::string>& paths);
    void addPrefetch(const std::string& path);
    // Bytes of decoded pixels held by every texture alive, cached or held by sprites.
    std::size_t decodedBytes() const;

    ~TextureCache();

  private:
    std::map<std::string, Texture*> textures_;
};

}  // namespace platform
