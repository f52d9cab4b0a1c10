/*
 * Turns an image path or a texture into an auto-released node that draws one rectangle of the
 * texture. The rectangle is kept in points and also sets the content size, so it decides both what
 * is sampled and how large the quad is before the world transform.
 */
#include "platform/Sprite.h"

#include "platform/Backend.h"
#include "platform/Director.h"

namespace platform {

Sprite* Sprite::create(const std::string& path) {
    Texture* texture = Director::getInstance()->getTextureCache().addImage(path);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    Sprite* sprite = new Sprite();
    sprite->initWithTexture(texture);
    sprite->autorelease();
    return sprite;
}

bool Sprite::initWithTexture(Texture* texture) {
    texture_ = texture;
    setAnchorPoint({0.5f, 0.5f});
    setTextureRect(Rect{{0.f, 0.f}, texture->getContentSize()});
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    const Size size = getContentSize();
    if (!texture_ || size.width <= 0.f || size.height <= 0.f) return;
    const float scale = Director::getInstance()->getContentScaleFactor();
    Quad quad;
    quad.texture = texture_.get();
    // Points become image pixels: at a content scale of 2, a 32 x 48 frame at (32, 0) reads 64 x
    // 96 pixels from (64, 0).
    quad.sourcePixels = {{textureRect_.origin.x * scale, textureRect_.origin.y * scale},
                         {textureRect_.size.width * scale, textureRect_.size.height * scale}};
    // The corners go round from the local origin, along the width first and then up.
    quad.corners[0] = world.apply({0.f, 0.f});
    quad.corners[1] = world.apply({size.width, 0.f});
    quad.corners[2] = world.apply({size.width, size.height});
    quad.corners[3] = world.apply({0.f, size.height});
    quad.opacity = getOpacity();
    renderer.drawQuad(quad);
}

}  // namespace platform
