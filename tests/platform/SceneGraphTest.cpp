#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Layer.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// A node that appends its name to a shared trace when updated and can run an action then.
class Probe : public Node {
  public:
    static Probe* make(std::vector<std::string>* trace, std::string name) {
        auto* p = new Probe();
        p->trace_ = trace;
        p->name_ = std::move(name);
        p->autorelease();
        return p;
    }
    void update(float) override {
        trace_->push_back(name_);
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;

  private:
    std::vector<std::string>* trace_ = nullptr;
    std::string name_;
};

class SceneGraphTest : public EngineTest {
  protected:
    Scene* runScene() {
        Scene* scene = Scene::create();
        director()->runWithScene(scene);
        return scene;
    }
    std::vector<std::string> drawnPaths() const {
        std::vector<std::string> paths;
        for (const Quad& q : renderer()->lastFrame()) paths.push_back(q.texture->path());
        return paths;
    }
};

TEST_F(SceneGraphTest, SiblingsDrawByZOrderThenArrivalWithNegativeZBehindTheParent) {
    for (const char* p : {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "parent.png"})
        fakeImage(p, 10, 10);
    Scene* scene = runScene();
    Sprite* parent = Sprite::create("parent.png");
    scene->addChild(parent);
    parent->addChild(Sprite::create("a.png"), 2);
    parent->addChild(Sprite::create("b.png"), 1);
    parent->addChild(Sprite::create("c.png"), 2);
    parent->addChild(Sprite::create("d.png"), -1);
    director()->mainLoop();
    EXPECT_EQ(drawnPaths(), (std::vector<std::string>{"d.png", "parent.png", "b.png", "a.png", "c.png"}));

    // Hidden nodes hide their subtree; a changed z-order takes effect on the next frame.
    parent->getChildren()[0]->setLocalZOrder(0);
    parent->getChildren()[2]->setVisible(false);
    director()->mainLoop();
    EXPECT_EQ(drawnPaths(), (std::vector<std::string>{"d.png", "parent.png", "a.png", "b.png"}));

    // The order kept between frames follows removals and later children, in order or not.
    parent->removeChild(parent->getChildren()[1]);  // b
    parent->addChild(Sprite::create("e.png"), 5);
    parent->addChild(Sprite::create("f.png"), 0);
    director()->mainLoop();
    EXPECT_EQ(drawnPaths(), (std::vector<std::string>{"d.png", "parent.png", "a.png", "f.png", "e.png"}));
    parent->removeAllChildren();
    parent->addChild(Sprite::create("b.png"), 3);
    parent->addChild(Sprite::create("a.png"), 3);
    director()->mainLoop();
    EXPECT_EQ(drawnPaths(), (std::vector<std::string>{"parent.png", "b.png", "a.png"}));
}

TEST_F(SceneGraphTest, UpdatesRunInSchedulingOrderAndHonourChangesDuringTheFrame) {
    std::vector<std::string> trace;
    Scene* scene = runScene();
    Probe* a = Probe::make(&trace, "a");
    Probe* b = Probe::make(&trace, "b");
    Probe* c = Probe::make(&trace, "c");
    Probe* late = Probe::make(&trace, "late");
    scene->addChild(c);
    scene->addChild(b);
    scene->addChild(a);
    scene->addChild(late);
    a->scheduleUpdate();
    b->scheduleUpdate();
    c->scheduleUpdate();
    director()->mainLoop();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));

    // a removes b from the tree and unschedules c, and schedules late: b and c are skipped this frame,
    // late starts next frame.
    trace.clear();
    a->onUpdate = [&] {
        b->removeFromParent();
        c->unscheduleUpdate();
        late->scheduleUpdate();
        a->onUpdate = nullptr;
    };
    director()->mainLoop();
    EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
    trace.clear();
    director()->mainLoop();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "late"}));
}

TEST_F(SceneGraphTest, ANodeMayRemoveAndReleaseItselfOrItsSiblingsDuringItsUpdate) {
    std::vector<std::string> trace;
    Scene* scene = runScene();
    Node* holder = Node::create();
    scene->addChild(holder);
    Probe* self = Probe::make(&trace, "self");
    Probe* next = Probe::make(&trace, "next");
    holder->addChild(self);
    holder->addChild(next);
    self->retain();  // an owner's extra reference, dropped inside the update
    self->scheduleUpdate();
    next->scheduleUpdate();
    self->onUpdate = [&] {
        holder->removeAllChildren();
        self->release();
    };
    director()->mainLoop();  // ASan reports any use after free here
    EXPECT_EQ(trace, (std::vector<std::string>{"self"}));
    EXPECT_TRUE(holder->getChildren().empty());
    EXPECT_EQ(director()->getScheduler().size(), 0u);
}

TEST_F(SceneGraphTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrameUnlessRetained) {
    runScene();
    AutoreleasePool::drain();
    Node* dropped = Node::create();
    Node* kept = Node::create();
    kept->retain();
    EXPECT_EQ(AutoreleasePool::pending(), 2u);
    director()->mainLoop();
    EXPECT_EQ(AutoreleasePool::pending(), 0u);
    EXPECT_EQ(kept->referenceCount(), 1u);
    (void)dropped;  // deleted by the drain; LeakSanitizer checks the other one is released below
    RefPtr<Node> owner(kept);
    kept->release();
    EXPECT_EQ(owner->referenceCount(), 1u);
    // Adopting takes over the reference a retained create() handed out, without another retain.
    Node* retained = Node::create();
    retained->retain();
    AutoreleasePool::drain();
    RefPtr<Node> adopted = RefPtr<Node>::adopt(retained);
    EXPECT_EQ(adopted->referenceCount(), 1u);
}

TEST_F(SceneGraphTest, TransformsPlaceSpritesByAnchorAndLayersAboutTheWindowCentre) {
    fakeImage("pic.png", 40, 20);
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create("pic.png");
    sprite->setPosition(100, 50);
    sprite->setScale(2);
    scene->addChild(sprite);
    director()->mainLoop();
    const Quad q = renderer()->lastFrame().at(0);
    EXPECT_FLOAT_EQ(q.corners[0].x, 60.f);  // 100 - 2 * 20
    EXPECT_FLOAT_EQ(q.corners[0].y, 30.f);  // 50 - 2 * 10
    EXPECT_FLOAT_EQ(q.corners[2].x, 140.f);
    EXPECT_FLOAT_EQ(q.corners[2].y, 70.f);

    // A layer at the window centre scales about its origin; one at (0, 0) about the window centre.
    Layer* centred = Layer::create();
    centred->setPosition(160, 120);
    centred->setScale(2);
    Layer* plain = Layer::create();
    plain->setScale(3);
    const Vec2 origin = centred->nodeToParentTransform().apply({0, 0});
    const Vec2 corner = centred->nodeToParentTransform().apply({10, 10});
    EXPECT_FLOAT_EQ(origin.x, 160.f);
    EXPECT_FLOAT_EQ(origin.y, 120.f);
    EXPECT_FLOAT_EQ(corner.x, 180.f);
    const Vec2 middle = plain->nodeToParentTransform().apply({160, 120});
    EXPECT_FLOAT_EQ(middle.x, 160.f);
    EXPECT_FLOAT_EQ(middle.y, 120.f);
}

TEST_F(SceneGraphTest, TagsAndParentLinksFollowTheTree) {
    Scene* scene = runScene();
    Node* child = Node::create();
    scene->addChild(child, 3, 42);
    EXPECT_EQ(scene->getChildByTag(42), child);
    EXPECT_EQ(child->getParent(), scene);
    EXPECT_TRUE(child->isRunning());
    scene->addChild(child, 5);  // already has a parent: ignored
    EXPECT_EQ(scene->getChildren().size(), 1u);
    child->retain();
    child->removeFromParent();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(child->isRunning());
    child->release();
    EXPECT_EQ(scene->getChildByTag(42), nullptr);
}

}  // namespace
