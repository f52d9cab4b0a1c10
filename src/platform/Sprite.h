#pragma once

#include <string>

#include "platform/Node.h"
#include "platform/Texture.h"

namespace platform {

// A picture from an image path. Anchor (0.5, 0.5); content size is its texture rectangle's size in
// points. Animations move the texture rectangle over a strip or grid of frames.
class Sprite : public Node {
  public:
    // Null when the file is missing or not a readable PNG or JPEG. Auto-released.
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture* texture);

    Texture* getTexture() const { return texture_.get(); }
    // Sub-rectangle of the image in points, origin top-left of the image, y down.
    void setTextureRect(const Rect& rect);
    void setTextureRect(float x, float y, float w, float h) { setTextureRect(Rect{{x, y}, {w, h}}); }
    const Rect& getTextureRect() const { return textureRect_; }

    void draw(Renderer& renderer, const Affine& world) override;

  protected:
    Sprite() = default;
    bool initWithTexture(Texture* texture);

  private:
    RefPtr<Texture> texture_;
    Rect textureRect_;
};

}  // namespace platform
