#pragma once

#include <cstdint>
#include <vector>

#include "platform/Ref.h"
#include "platform/Types.h"

namespace platform {

class Renderer;

// A node of the scene graph: children ordered by z-order then arrival, a position, an anchor point,
// scales, visibility, opacity and a content size. Nodes that are part of the running scene receive
// their per-frame update once scheduled.
class Node : public Ref {
  public:
    static Node* create();  // auto-released
    virtual bool init() { return true; }

    // Tree. addChild retains the child; removal releases it. All of these are safe while the tree is
    // being updated or a touch is being handled.
    void addChild(Node* child, int zOrder = 0, int tag = -1);
    void removeChild(Node* child);
    void removeFromParent();
    void removeAllChildren();
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    Node* getParent() const { return parent_; }
    // Children in drawing order: by z-order, then by the order they were added. Kept from visit to
    // visit and sorted again only after a child was added out of order or changed its z-order.
    const std::vector<Node*>& sortedChildren() const;

    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPosition(Vec2 p) { position_ = p; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }
    void setLocalZOrder(int z);
    void setZOrder(int z) { setLocalZOrder(z); }
    int getLocalZOrder() const { return zOrder_; }
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }

    // Per-frame update: once scheduled, update() runs every frame while the node is in the running
    // scene, in the order the nodes were scheduled.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return scheduled_; }
    virtual void update(float dt) { (void)dt; }

    // True while the node is attached to the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // Transforms. Local to parent, and local to window design points (origin bottom-left).
    virtual Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;

    // Draws this node's own content (not its children); world maps local points to window points.
    virtual void draw(Renderer& renderer, const Affine& world) {
        (void)renderer;
        (void)world;
    }
    void visit(Renderer& renderer, const Affine& parentWorld);

  protected:
    friend class Factory;
    Node() = default;
    ~Node() override;

    Vec2 anchorInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

  private:
    void detachChild(Node* child);
    bool drawsBefore(const Node* other) const {
        return zOrder_ != other->zOrder_ ? zOrder_ < other->zOrder_ : arrival_ < other->arrival_;
    }

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderStale_ = false;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    int zOrder_ = 0;
    int tag_ = -1;
    unsigned long arrival_ = 0;
    bool running_ = false;
    bool scheduled_ = false;
};

}  // namespace platform
