/*
 * Drives the director's touch and back-key handlers directly and compares what the layers logged
 * with the exact sequence expected. add() points every layer at the fixture's one log, so the
 * order of entries across layers is the order of dispatch. The scene is already running when
 * layers join it. The first argument of a touch call is an id that ties a began to its later
 * moved, ended or cancelled call; the numbers after it are a position in frame pixels.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/Layer.h"
#include "platform/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// A layer that logs the touch events it gets and claims touches as told.
class TouchLog : public Layer {
  public:
    // The layer only borrows the log. It comes back autoreleased: unless a parent or a RefPtr
    // takes hold of it, the next drain of the pool deletes it.
    static TouchLog* make(std::vector<std::string>* log, std::string name, bool claims) {
        auto* l = new TouchLog();
        l->init();
        l->log_ = log;
        l->name_ = std::move(name);
        l->claims_ = claims;
        l->autorelease();
        return l;
    }
    bool onTouchBegan(Touch* t) override {
        log_->push_back(name_ + ":began@" + std::to_string(int(t->getLocation().x)));
        // The hook runs after the entry is logged and before the claim is returned, so a test can
        // change the tree in the middle of a dispatch.
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch*) override { log_->push_back(name_ + ":moved"); }
    void onTouchEnded(Touch* t) override {
        log_->push_back(name_ + ":ended@" + std::to_string(int(t->getLocation().x)));
    }
    void onTouchCancelled(Touch*) override { log_->push_back(name_ + ":cancelled"); }
    void onBackKey() override { log_->push_back(name_ + ":back"); }
    std::function<void()> onBegan;

  private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
    bool claims_ = false;
};

class InputTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
    }
    TouchLog* add(const std::string& name, bool claims, int priority = 0, bool swallows = true) {
        TouchLog* l = TouchLog::make(&log, name, claims);
        l->setTouchEnabled(true, priority, swallows);
        scene->addChild(l);
        return l;
    }
    std::vector<std::string> log;
    Scene* scene = nullptr;
};

TEST_F(InputTest, TheFirstClaimerByPriorityThenRegistrationGetsTheWholeTouch) {
    add("late", true, 0);
    // Added second but asked first, since -5 comes before 0. It declines, so the touch goes on to
    // late, which was added before later at the same priority and, as it swallows, keeps later
    // from being asked.
    add("first", false, -5);
    add("later", true, 0);
    director()->handleTouchBegan(0, 30, 100);
    director()->handleTouchMoved(0, 40, 100);
    director()->handleTouchEnded(0, 50, 100);
    EXPECT_EQ(log,
              (std::vector<std::string>{"first:began@30", "late:began@30", "late:moved", "late:ended@50"}));
}

TEST_F(InputTest, NonSwallowingClaimersShareATouchAndUnclaimedTouchesGoNowhere) {
    // Claiming without swallowing lets the search go on to b, so both own touch 1 and both hear
    // its cancel.
    add("a", true, 0, false);
    add("b", true, 0, true);
    director()->handleTouchBegan(1, 10, 10);
    director()->handleTouchCancelled(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began@10", "b:began@10", "a:cancelled", "b:cancelled"}));

    log.clear();
    scene->removeAllChildren();
    add("c", false);
    director()->handleTouchBegan(2, 10, 10);
    director()->handleTouchEnded(2, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"c:began@10"}));
}

TEST_F(InputTest, HandlersRemovedDuringDispatchGetNothingMoreAndNothingDangles) {
    TouchLog* victim = add("victim", true, 1);
    TouchLog* remover = add("remover", false, 0);
    // victim, at priority 1, is due after remover at 0, so it leaves the tree during the very
    // dispatch that would have asked it next.
    remover->onBegan = [&] { victim->removeFromParent(); };
    director()->handleTouchBegan(0, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"remover:began@5"}));

    // A claimer removed from the scene before the touch ends hears no more of it.
    log.clear();
    remover->onBegan = nullptr;
    TouchLog* claimer = add("claimer", true, 2);
    director()->handleTouchBegan(0, 5, 5);
    claimer->removeFromParent();
    director()->mainLoop();  // drains the pool: the claimer is gone
    director()->handleTouchEnded(0, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"remover:began@5", "claimer:began@5"}));
}

TEST_F(InputTest, TouchesAreInWindowPointsWithTheOriginBottomLeft) {
    setFrame(640, 480);  // 2 pixels per point
    add("a", true);
    director()->handleTouchBegan(0, 100, 0);
    director()->handleTouchEnded(0, 100, 0);
    EXPECT_EQ(log.front(), "a:began@50");
}

TEST_F(InputTest, APositionThatIsNotANumberWithinReachOfTheFrameIsNoTouch) {
    // A frame's size beyond each edge gives x from -640 to 1280 and y from -480 to 960, limits
    // included. So -641, 1281 and 961 are one pixel too far, while the drag further down begins
    // and moves exactly on the limits.
    setFrame(640, 480);
    add("a", true);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Dropped where they would begin: not numbers, or further out than a frame's size.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{1e30f, 1e30f},
                                                                   {nan, 10},
                                                                   {10, nan},
                                                                   {inf, 10},
                                                                   {-inf, 10},
                                                                   {-641, 10},
                                                                   {1281, 10},
                                                                   {10, 961}}) {
        director()->handleTouchBegan(0, x, y);
        director()->handleTouchEnded(0, x, y);
    }
    EXPECT_TRUE(log.empty());

    // Within reach, a drag past the edge is still a touch; a bad move is skipped and a bad end
    // cancels it.
    director()->handleTouchBegan(0, -640, 960);
    director()->handleTouchMoved(0, 1280, -480);
    director()->handleTouchMoved(0, nan, 10);
    director()->handleTouchEnded(0, 1e30f, 10);
    director()->handleTouchEnded(0, 10, 10);  // the touch is over: nothing
    // The began at -640 pixels is logged in points: -640 / 2 = -320.
    EXPECT_EQ(log, (std::vector<std::string>{"a:began@-320", "a:moved", "a:cancelled"}));
}

TEST_F(InputTest, TheBackKeyReachesEveryRunningLayerThatEnabledIt) {
    TouchLog* a = add("a", false);
    TouchLog* b = add("b", false);
    add("c", false);
    a->setKeypadEnabled(true);
    b->setKeypadEnabled(true);
    director()->handleBackKey();
    b->setKeypadEnabled(false);
    director()->handleBackKey();
    a->removeFromParent();
    director()->handleBackKey();
    // The first press reaches a and b, the second only a. The third reaches nobody: a still has
    // its keypad enabled but is no longer in the running scene.
    EXPECT_EQ(log, (std::vector<std::string>{"a:back", "b:back", "a:back"}));
}

}  // namespace
