/*
 * Builds and walks the scene tree. A parent holds one reference to each child, while the child's
 * pointer back is plain and cleared on removal. Adding to or removing from a running node passes
 * enter and exit down the subtree. Drawing goes from parent to child, composing the world
 * transform on the way, over a draw order that is cached and rebuilt when marked stale.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/Director.h"
#include "platform/Factory.h"

namespace platform {

namespace {
unsigned long nextArrival = 0;
}

Node* Node::create() {
    return Factory::autoreleased<Node>(&Node::init);
}

Node::~Node() {
    // The scheduler holds a plain pointer, so it must forget the node before the memory goes.
    if (scheduled_)
        if (Director* director = Director::existing()) director->getScheduler().unschedule(this);
    std::vector<Node*> children;
    children.swap(children_);
    for (Node* child : children) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is ignored, so it must be removed there before it can move
    // here.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    if (tag != -1) child->tag_ = tag;
    child->arrival_ = ++nextArrival;
    children_.push_back(child);
    // The newest child of the highest z-order so far goes last: no sort needed.
    if (!drawOrderStale_ && (drawOrder_.empty() || drawOrder_.back()->drawsBefore(child)))
        drawOrder_.push_back(child);
    else
        drawOrderStale_ = true;
    // Comes last, so that onEnter finds the child linked to its parent.
    if (running_) child->onEnter();
}

void Node::detachChild(Node* child) {
    if (child->running_) child->onExit();
    child->parent_ = nullptr;
    // May delete the child, so nothing may use it after this.
    child->release();
}

void Node::removeChild(Node* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    // A stale order may not hold this child yet; it is left alone and later rebuilt from
    // children_.
    if (!drawOrderStale_) drawOrder_.erase(std::find(drawOrder_.begin(), drawOrder_.end(), child));
    detachChild(child);
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    std::vector<Node*> children;
    children.swap(children_);
    drawOrder_.clear();
    drawOrderStale_ = false;
    for (Node* child : children) detachChild(child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

const std::vector<Node*>& Node::sortedChildren() const {
    if (drawOrderStale_) {
        drawOrder_ = children_;
        std::sort(drawOrder_.begin(), drawOrder_.end(),
                  [](const Node* a, const Node* b) { return a->drawsBefore(b); });
        drawOrderStale_ = false;
    }
    return drawOrder_;
}

void Node::setLocalZOrder(int z) {
    if (z == zOrder_) return;
    zOrder_ = z;
    if (parent_) parent_->drawOrderStale_ = true;
}

void Node::scheduleUpdate() {
    if (scheduled_) return;
    scheduled_ = true;
    Director::getInstance()->getScheduler().schedule(this);
}

void Node::unscheduleUpdate() {
    if (!scheduled_) return;
    scheduled_ = false;
    Director::getInstance()->getScheduler().unschedule(this);
}

void Node::onEnter() {
    // Set before the loop: a child added by a callback is then entered by addChild, and since the
    // copy does not hold it, it is not entered twice.
    running_ = true;
    std::vector<Node*> children = children_;
    for (Node* child : children) child->onEnter();
}

void Node::onExit() {
    running_ = false;
    std::vector<Node*> children = children_;
    for (Node* child : children) child->onExit();
}

Affine Node::nodeToParentTransform() const {
    // Position places the anchor point; scaling is about it.
    const Vec2 anchor = anchorInPoints();
    // With a width of 100, anchor 0.5, scale 2 and position 200, the offset is 200 - 2 * 50 = 100,
    // so local 50 lands on 200.
    return {scaleX_, 0.f, 0.f, scaleY_, position_.x - scaleX_ * anchor.x, position_.y - scaleY_ * anchor.y};
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->nodeToParentTransform());
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 w) const {
    const Affine t = nodeToWorldTransform();
    const float det = t.a * t.d - t.b * t.c;
    // A zero scale on this node or an ancestor leaves no inverse.
    if (det == 0.f) return {};
    const float x = w.x - t.tx;
    const float y = w.y - t.ty;
    return {(t.d * x - t.c * y) / det, (-t.b * x + t.a * y) / det};
}

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    // Hiding a node hides its whole subtree, whatever the children's own flags.
    if (!visible_) return;
    const Affine world = nodeToParentTransform().then(parentWorld);
    // Children below zero are drawn behind the node's own content, the rest in front. Drawing
    // changes no tree, so the kept order is walked as it is.
    const std::vector<Node*>& sorted = sortedChildren();
    std::size_t i = 0;
    for (; i < sorted.size() && sorted[i]->zOrder_ < 0; ++i) sorted[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < sorted.size(); ++i) sorted[i]->visit(renderer, world);
}

}  // namespace platform
