#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/null/NullBackend.h"
#include "world/GameFixture.h"

namespace {

using Paths = std::vector<std::string>;
using PathSet = std::set<std::string>;

// The play layer on the generated pack, with a log of every picture opened.
class GamePicturesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::FileUtils::getInstance().setAssetRoot(std::string(MUSICOM_BINARY_DIR) + "/assets");
        source()->setProbeLog(&opened);
    }
    void TearDown() override {
        source()->setProbeLog(nullptr);
        GameTest::TearDown();
    }
    static platform::null::NullImageSource* source() { return platform::null::currentImageSource(); }

    static void addShown(const platform::Node* node, PathSet& out) {
        for (const platform::Node* child : node->getChildren()) {
            if (const auto* sprite = dynamic_cast<const platform::Sprite*>(child);
                sprite && sprite->getTexture())
                out.insert(sprite->getTexture()->path());
            addShown(child, out);
        }
    }
    // Runs the change under way up to the frame that shows the next screen. What the screen opens
    // there, and the pictures in the play layer then, less the hero's sheets (the layer's own).
    PathSet arrive() {
        opened.clear();
        for (int n = 0; n < 200 && !game->fade->fadingOut; ++n) step();
        PathSet seen(opened.begin(), opened.end());
        addShown(game, seen);
        for (int i = 0; i < Player::kSheetCount; ++i) seen.erase(Player::sheetPath(i));
        return seen;
    }
    // The pictures in one set and not the other, to name in a failure.
    // Whether the list named last starts with `listed` (the screen shown follows it in the fade).
    static bool namedFirst(const Paths& listed) {
        const Paths& named = source()->prefetched();
        return named.size() >= listed.size() && std::equal(listed.begin(), listed.end(), named.begin());
    }
    static std::string difference(const PathSet& seen, const Paths& listed) {
        const PathSet want(listed.begin(), listed.end());
        std::string text;
        for (const std::string& p : seen)
            if (!want.count(p)) text += " opened but not listed: " + p;
        for (const std::string& p : want)
            if (!seen.count(p)) text += " listed but not opened: " + p;
        return text;
    }

    Paths opened;
};

// A game far on: every object done, the cat joined, the cave lit, the ghosts and the stack done.
void finishEverything(Game* game) {
    for (const auto& object : game->objects) object->state = InteractiveObject::OBJECT_DONE;
    game->cat->joined = true;
    game->invotory->addItem(ITEM_LANTERN_USED);
    game->caveLit = true;
    game->ghost->done = game->ghostQuest->done = true;
    game->trioCroco->stacked = true;
}

}  // namespace

// Every screen, in a new game and in one far on: the list named when the warp's fade starts begins
// with the screen's own list, each picture once, which is exactly what the screen then opens and
// shows; on arrival it is named again.
TEST_F(GamePicturesTest, TheListNamedBeforeEachScreenIsWhatItOpens) {
    for (bool farOn : {false, true}) {
        ASSERT_NE(startGame(), nullptr);
        if (farOn) finishEverything(game);
        step(2);
        for (int s = 1; s <= PathsLevels::kScreenCount; ++s) {
            SCOPED_TRACE(testing::Message() << "screen " << s << (farOn ? ", far on" : ", new game"));
            ASSERT_TRUE(game->warpTo(s));
            const Paths listed = Game::screenPictures(s, game->screenFacts());
            EXPECT_TRUE(namedFirst(listed));
            EXPECT_EQ(PathSet(listed.begin(), listed.end()).size(), listed.size());
            EXPECT_EQ(difference(arrive(), listed), "");
            EXPECT_TRUE(namedFirst(listed));  // named again on arrival, without the screen left
            step(Game::SCREEN_FADE_FRAMES);
        }
        endGame();
    }
}

// The other ways to leave a screen name the screen they lead to when their fade starts: an exit the
// hero walks out of, a cutscene that goes on elsewhere, a warp while a cutscene plays, the way to
// the next world.
TEST_F(GamePicturesTest, EveryWayOfLeavingNamesTheScreenItLeadsTo) {
    ASSERT_NE(startGame(), nullptr);
    // The next screen's pictures, then what the screen shown goes on showing in the fade (with the
    // cutscene it plays), the loading sign and the band of the next screen's world.
    const auto named = [&](int target) {
        EXPECT_TRUE(game->fade->fadingIn);
        Paths all = Game::screenPictures(target, game->screenFacts());
        Paths after = Game::restingPictures(game->screen, game->screenFacts());
        if (const int playing = game->runningCutscene(); playing >= 0) {
            const Cutscene& r = game->cutscenes[playing]->record;
            for (const std::string& path : CutsceneInGame::pictures(r.path, r.frameCount))
                after.push_back(path);
        }
        after.push_back(Game::LOADING_PICTURE);
        after.push_back(MainScene::worldBandPicture(PathsLevels::worldOfScreen(target)));
        for (const std::string& path : after)
            if (std::find(all.begin(), all.end(), path) == all.end()) all.push_back(path);
        EXPECT_EQ(source()->prefetched(), all) << target;
    };

    game->player->position = {300, 157};
    tap(315, 160);
    for (int n = 0; n < 200 && !game->exitFadeRunning(); ++n) step();
    named(2);
    arrive();
    step(Game::SCREEN_FADE_FRAMES);

    int passage = -1;
    for (int id = 0; id < AnimationsDatabase::kCutsceneCount && passage < 0; ++id)
        if (AnimationsDatabase::cutscenes[id].nextScreen != 0) passage = id;
    ASSERT_GE(passage, 0);
    const Cutscene& record = AnimationsDatabase::cutscenes[passage];
    warp(record.screen);
    game->cutscenes[passage]->launchCutscene();
    for (int n = 0; n < 2000 && !game->exitFadeRunning(); ++n) step();
    named(record.nextScreen);
    arrive();
    step(Game::SCREEN_FADE_FRAMES);

    // Warped away while the door of world 2 closes: its pictures stay named through the fade.
    warp(Game::WORLD2_FIRST_SCREEN);
    ASSERT_GE(game->runningCutscene(), 0);
    ASSERT_TRUE(game->warpTo(Game::WORLD2_FIRST_SCREEN + 1));
    named(Game::WORLD2_FIRST_SCREEN + 1);
    arrive();
    step(Game::SCREEN_FADE_FRAMES);

    for (const auto& object : game->objects) {
        if (object->result() != ITEM_NEXT_WORLD || AnimationsDatabase::idToScreen[object->id] == 0) continue;
        warp(AnimationsDatabase::idToScreen[object->id]);
        object->changeState(InteractiveObject::OBJECT_SUCCESS);
        game->endSuccessCutscene(object);
        named(PathsLevels::firstScreenOfWorld(game->world + 1));
        break;
    }
}

namespace {

struct Pixels : platform::Texture::Handle {};

void decodeShown(const platform::Node* node) {
    for (const platform::Node* child : node->getChildren()) {
        if (const auto* sprite = dynamic_cast<const platform::Sprite*>(child);
            sprite && sprite->getTexture() && !sprite->getTexture()->handle())
            sprite->getTexture()->setHandle(std::make_unique<Pixels>());
        decodeShown(child);
    }
}

}  // namespace

// The creatures are made once for the whole game: leaving their screen lets their decoded pixels go,
// unless the next screen shows the same pictures.
TEST_F(GamePicturesTest, TheCreaturesOfTheScreensLeftLetTheirPixelsGo) {
    ASSERT_NE(startGame(), nullptr);
    warp(40);
    decodeShown(game);
    const platform::Texture* hero = game->player->shownSprite()->getTexture();
    const Rain* rain40 = game->rains[40 - Rain::FIRST_SCREEN];
    ASSERT_TRUE(rain40->impacts[0] && rain40->sheets[0]);
    ASSERT_NE(rain40->impacts[0]->getTexture()->handle(), nullptr);
    warp(41);  // the same rain sheets, impacts of its own
    EXPECT_EQ(rain40->impacts[0]->getTexture()->handle(), nullptr);
    EXPECT_NE(rain40->sheets[0]->getTexture()->handle(), nullptr);
    warp(2);
    EXPECT_EQ(rain40->sheets[0]->getTexture()->handle(), nullptr);
    EXPECT_NE(hero->handle(), nullptr);  // the layer's own pictures stay
}
