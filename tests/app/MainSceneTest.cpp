#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "ShellFixture.h"
#include "app/AppDelegate.h"
#include "audio/SFX.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"
#include "platform/TextureCache.h"
#include "save/DataArchive.h"
#include "save/SaveData.h"
#include "shared/Placement.h"
#include "world/Game.h"

namespace {

constexpr Screen kAllScreens[] = {SCREEN_MAKER_SPLASH, SCREEN_PARTNER_SPLASH, SCREEN_MENU,   SCREEN_ROOM,
                                  SCREEN_TITLE,        SCREEN_GAME,           SCREEN_ENDINGS};

platform::Director* director() {
    return platform::Director::getInstance();
}

int countOps(const platform::null::NullAudioDevice* device, const std::string& op) {
    return static_cast<int>(
        std::count_if(device->log().begin(), device->log().end(),
                      [&](const platform::null::AudioCall& call) { return call.op == op; }));
}

class MainSceneTest : public ShellTest {};

TEST_F(MainSceneTest, StartUpShowsTheMakerSplashUnderABlackOverlayThatClearsOver240Frames) {
    fakeLogos();
    fakeImage(placement::BLACK_PICTURE, 16, 16);
    start();
    platform::Scene* root = MainScene::currentScene;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(director()->getRunningScene(), root);
    ASSERT_NE(dynamic_cast<QuorrinSplash*>(MainScene::currentLayer), nullptr);
    EXPECT_FALSE(MainScene::currentLayer->isVisible());
    EXPECT_EQ(MainScene::currentLayer->getLocalZOrder(), 0);
    EXPECT_EQ(machine()->getLocalZOrder(), 1);
    EXPECT_EQ(machine()->fade->getLocalZOrder(), 1000);
    EXPECT_EQ(machine()->lateralLayer->getLocalZOrder(), 10000);
    EXPECT_EQ(machine()->lateralLayer->getParent(), root);

    game->step();
    EXPECT_TRUE(MainScene::currentLayer->isVisible());
    EXPECT_GE(machine()->fade->opacity(), 250);
    EXPECT_EQ(SFX::bgmPlaying, SFX::BGM_CITY);
    EXPECT_EQ(audio()->currentMusic(), "Sounds/BGM/07city.ogg");
    game->step(119);
    EXPECT_EQ(machine()->fade->opacity(), 127);  // half way along the eased curve
    game->step(120);
    EXPECT_EQ(machine()->fade->opacity(), 0);
    EXPECT_FALSE(machine()->fade->fadingOut);
}

TEST_F(MainSceneTest, EachSplashIsReplacedOnTheFrameItsFadeToBlackCompletes) {
    fakeLogos();
    start();
    // Each timer fires 240 frames after its splash was installed (the first before frame 1, so on
    // frame 241), then 180 frames of fade to black.
    game->step(420);
    EXPECT_EQ(machine()->activeScreen, SCREEN_MAKER_SPLASH);
    EXPECT_TRUE(machine()->changingScreen);
    game->step();
    EXPECT_EQ(machine()->activeScreen, SCREEN_PARTNER_SPLASH);
    EXPECT_NE(dynamic_cast<OrskSplash*>(MainScene::currentLayer), nullptr);
    EXPECT_EQ(MainScene::currentLayer->getParent(), MainScene::currentScene);
    EXPECT_TRUE(machine()->fade->fadingOut);

    game->step(419);
    EXPECT_EQ(machine()->activeScreen, SCREEN_PARTNER_SPLASH);
    game->step();  // frame 841 = 421 + 240 + 180
    EXPECT_EQ(machine()->activeScreen, SCREEN_MENU);

    // One request each, and the splashes and the menu share one track without a fade-out.
    EXPECT_EQ(std::count(created.begin(), created.end(), SCREEN_PARTNER_SPLASH), 1);
    EXPECT_EQ(std::count(created.begin(), created.end(), SCREEN_MENU), 1);
    EXPECT_FALSE(SFX::downVolume);
    EXPECT_EQ(countOps(audio(), "play"), 1);
}

TEST_F(MainSceneTest, QuitScreenRaisedOnEveryFrameOfAChangeGivesOneChange) {
    standIns = {SCREEN_MENU, SCREEN_ROOM};
    start();
    ASSERT_TRUE(runUntil(SCREEN_MENU));
    game->step(10);
    ASSERT_EQ(machine()->activeScreen, SCREEN_MENU);  // the stand-in menu never asks to leave

    MainScene::quitScreen = true;
    game->step();
    EXPECT_TRUE(machine()->changingScreen);
    EXPECT_EQ(machine()->requestedScreen, SCREEN_ROOM);
    for (int i = 0; i < 179; ++i) {
        MainScene::quitScreen = true;
        game->step();
    }
    EXPECT_EQ(machine()->activeScreen, SCREEN_MENU);
    game->step();  // a second request would have restarted the fade and put this off
    EXPECT_EQ(machine()->activeScreen, SCREEN_ROOM);
    EXPECT_FALSE(MainScene::quitScreen);
    game->step(300);
    EXPECT_EQ(machine()->activeScreen, SCREEN_ROOM);
    EXPECT_EQ(std::count(created.begin(), created.end(), SCREEN_ROOM), 1);
}

TEST_F(MainSceneTest, LeavingTheMenuChoosesTheRoomOrPlayFromTheSlotInUse) {
    struct Case {
        bool emptyInUse, completedInUse, emptyOther;
        Screen next;
    };
    for (const Case& c : {Case{true, false, false, SCREEN_ROOM}, Case{false, true, false, SCREEN_ROOM},
                          Case{false, false, true, SCREEN_GAME}, Case{true, true, false, SCREEN_ROOM}}) {
        standIns = {SCREEN_MENU};
        start();
        Game::currentSlot = 1;
        DataArchive* data = DataArchive::sharedInstance();
        data->slotEmpty[1] = c.emptyInUse;
        data->gameCompleted[1] = c.completedInUse;
        data->slotEmpty[0] = data->slotEmpty[2] = c.emptyOther;
        machine()->activeScreen = SCREEN_MENU;
        MainScene::quitScreen = true;
        game->step();
        EXPECT_EQ(machine()->requestedScreen, c.next) << c.emptyInUse << c.completedInUse;
        game.reset();
        EXPECT_EQ(Game::currentSlot, 0);  // the teardown puts the slot back
    }
}

TEST_F(MainSceneTest, AChangeFadesTheMusicOutOnlyWhenItEndsTheTrack) {
    struct Case {
        Screen from, to;
        bool fadesOut;
    };
    start();
    for (const Case& c : {Case{SCREEN_MENU, SCREEN_ROOM, true}, Case{SCREEN_MENU, SCREEN_GAME, true},
                          Case{SCREEN_ROOM, SCREEN_TITLE, true}, Case{SCREEN_GAME, SCREEN_MENU, true},
                          Case{SCREEN_ENDINGS, SCREEN_MAKER_SPLASH, true},
                          Case{SCREEN_MAKER_SPLASH, SCREEN_PARTNER_SPLASH, false},
                          Case{SCREEN_PARTNER_SPLASH, SCREEN_MENU, false},
                          Case{SCREEN_TITLE, SCREEN_GAME, false}, Case{SCREEN_GAME, SCREEN_ENDINGS, false}}) {
        machine()->activeScreen = c.from;
        SFX::volumeUp();
        machine()->setScreen(c.to);
        EXPECT_EQ(SFX::downVolume, c.fadesOut) << c.from << "->" << c.to;
        EXPECT_TRUE(machine()->changingScreen);
        EXPECT_EQ(machine()->requestedScreen, c.to);
        EXPECT_TRUE(machine()->fade->fadingIn);
        EXPECT_EQ(machine()->fade->fadeLength, 180);
    }
}

TEST_F(MainSceneTest, InstallingAScreenStartsItsMusicAndBandsAndDropsEveryTexture) {
    constexpr int kUnchanged = SFX::BGM_GREY;  // a track no screen of the machine starts
    const char* const m1 = MainScene::WORLD_BAND_PICTURES[0];
    const char* const m4 = MainScene::MENU_BAND_PICTURE;
    struct Case {
        Screen from, to;
        int music;
        const char* bands;
        bool fadesIn;
    };
    for (const char* band : {m1, m4}) fakeImage(band, 60, 240);
    fakeImage("Images/old.png", 8, 8);
    standIns = {std::begin(kAllScreens), std::end(kAllScreens)};
    start();
    for (const Case& c : {Case{SCREEN_ENDINGS, SCREEN_MAKER_SPLASH, SFX::BGM_CITY, nullptr, true},
                          Case{SCREEN_MAKER_SPLASH, SCREEN_PARTNER_SPLASH, SFX::BGM_CITY, nullptr, false},
                          Case{SCREEN_PARTNER_SPLASH, SCREEN_MENU, SFX::BGM_CITY, m4, false},
                          Case{SCREEN_GAME, SCREEN_MENU, SFX::BGM_CITY, m4, true},
                          Case{SCREEN_MENU, SCREEN_ROOM, SFX::BGM_ROOM, m4, true},
                          Case{SCREEN_ROOM, SCREEN_TITLE, SFX::BGM_LEAVES_AND_GRASS, nullptr, true},
                          Case{SCREEN_TITLE, SCREEN_GAME, kUnchanged, m1, false},
                          Case{SCREEN_GAME, SCREEN_ENDINGS, kUnchanged, m4, false}}) {
        SFX::playBGM(static_cast<SFX::Musics>(kUnchanged));
        SFX::volumeDown();
        machine()->changeLateralLayer(m1);
        director()->getTextureCache().addImage("Images/old.png");
        machine()->activeScreen = c.from;
        machine()->requestedScreen = c.to;
        machine()->changingScreen = true;
        MainScene::quitScreen = true;

        machine()->changeGameScreen();
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
        auto* layer = dynamic_cast<StandInLayer*>(MainScene::currentLayer);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->screen, c.to);
        EXPECT_EQ(layer->getParent(), MainScene::currentScene);
        EXPECT_EQ(layer->getLocalZOrder(), 0);
        EXPECT_EQ(machine()->activeScreen, c.to);
        EXPECT_FALSE(machine()->changingScreen);
        EXPECT_FALSE(MainScene::quitScreen);
        EXPECT_EQ(machine()->screenFrames, 0);
        EXPECT_TRUE(machine()->fade->fadingOut);
        EXPECT_EQ(SFX::bgmPlaying, c.music);
        EXPECT_EQ(SFX::upVolume, c.fadesIn);
        EXPECT_EQ(director()->getTextureCache().textureForPath("Images/old.png"), nullptr);
        // The old layer and its pictures were gone before the new layer was made.
        ASSERT_FALSE(madeOnClearedStage.empty());
        EXPECT_TRUE(madeOnClearedStage.back());
        if (c.bands) {
            ASSERT_TRUE(machine()->leftBand && machine()->rightBand);
            EXPECT_EQ(machine()->leftBand->getTexture()->path(), c.bands);
            EXPECT_EQ(machine()->lateralLayer->getChildren().size(), 2u);
        } else {
            EXPECT_FALSE(machine()->leftBand || machine()->rightBand);
            EXPECT_TRUE(machine()->lateralLayer->getChildren().empty());
        }
    }
    // The old layers went with their screens: only the last one is left in the scene.
    int screenLayers = 0;
    for (platform::Node* child : MainScene::currentScene->getChildren())
        if (dynamic_cast<StandInLayer*>(child)) ++screenLayers;
    EXPECT_EQ(screenLayers, 1);
}

TEST_F(MainSceneTest, BandsHangFromTheTopOnEitherSideOfTheDesignArea) {
    fakeImage(MainScene::MENU_BAND_PICTURE, 60, 240);
    start(frameOptions(960, 480));  // 480 x 240 points: 80-point margins
    machine()->changeLateralLayer(MainScene::MENU_BAND_PICTURE);
    EXPECT_FLOAT_EQ(machine()->leftBand->getPositionX(), 160.f - 320.f - 30.f);
    EXPECT_FLOAT_EQ(machine()->rightBand->getPositionX(), 160.f + 30.f);
    EXPECT_FLOAT_EQ(machine()->leftBand->getPositionY(), 0.f);

    game->step();
    std::vector<std::pair<float, float>> spans;  // drawn x extents of the bands, in window points
    for (const platform::Quad& quad : platform::null::currentRenderer()->lastFrame()) {
        if (quad.texture->path() != MainScene::MENU_BAND_PICTURE) continue;
        float lo = quad.corners[0].x, hi = quad.corners[0].x;
        for (const platform::Vec2& corner : quad.corners) {
            lo = std::min(lo, corner.x);
            hi = std::max(hi, corner.x);
            EXPECT_TRUE(corner.y == 0.f || corner.y == 240.f);
        }
        spans.emplace_back(lo, hi);
    }
    std::sort(spans.begin(), spans.end());
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_FLOAT_EQ(spans[0].first, 20.f);
    EXPECT_FLOAT_EQ(spans[0].second, 80.f);  // ends where the design area begins
    EXPECT_FLOAT_EQ(spans[1].first, 400.f);  // begins where it ends
    EXPECT_FLOAT_EQ(spans[1].second, 460.f);

    machine()->changeLateralLayer(nullptr);
    machine()->changeLateralLayer(nullptr);
    EXPECT_TRUE(machine()->lateralLayer->getChildren().empty());
    EXPECT_FALSE(machine()->leftBand);
}

// A frame narrower than 4:3 shows the design area across its width: the band picture fills the
// margins above and below it, its top rows in the top margin and its bottom rows in the bottom one,
// the whole picture stretched over a margin higher than it; with no band the margins stay black.
TEST_F(MainSceneTest, OnFramesNarrowerThan4By3TheBandPictureFillsTheMarginsAboveAndBelow) {
    struct Case {
        int width, height;
        float margin;     // points above and below the design area
        float shownRows;  // rows of the 60 x 240 picture each margin shows
    };
    for (const Case c : {Case{480, 800, 146.6667f, 146.6667f}, Case{240, 800, 413.3333f, 240.f}}) {
        SCOPED_TRACE(c.width);
        fakeImage(placement::BLACK_PICTURE, 8, 8);
        fakeImage(MainScene::MENU_BAND_PICTURE, 60, 240);
        start(frameOptions(c.width, c.height));
        const float winHeight = 240.f + 2.f * c.margin;
        machine()->changeLateralLayer(MainScene::MENU_BAND_PICTURE);
        game->step();
        float covered[2] = {0.f, 0.f};  // the area each margin's band pictures cover: bottom, top
        for (const platform::Quad& quad : platform::null::currentRenderer()->lastFrame()) {
            if (quad.texture->path() != MainScene::MENU_BAND_PICTURE) continue;
            float lx = 1e9f, hx = -1e9f, ly = 1e9f, hy = -1e9f;
            for (const platform::Vec2& p : quad.corners) {
                lx = std::min(lx, p.x), hx = std::max(hx, p.x), ly = std::min(ly, p.y),
                hy = std::max(hy, p.y);
            }
            if (hx <= 0.f || lx >= 320.f) continue;  // a side band, off the window
            const bool top = ly > winHeight / 2.f;
            EXPECT_NEAR(top ? hy : ly, top ? winHeight : 0.f, 1e-3f);
            EXPECT_NEAR(hy - ly, c.margin, 1e-3f);
            EXPECT_NEAR(quad.sourcePixels.size.height, c.shownRows, 1e-3f);
            EXPECT_NEAR(quad.sourcePixels.origin.y, top ? 0.f : 240.f - c.shownRows, 1e-3f);
            covered[top ? 1 : 0] += (std::min(hx, 320.f) - std::max(lx, 0.f)) * (hy - ly);
        }
        for (const float area : covered) EXPECT_NEAR(area / (320.f * c.margin), 1.f, 1e-5f);

        machine()->changeLateralLayer(nullptr);
        game->step();
        for (const platform::Quad& quad : platform::null::currentRenderer()->lastFrame())
            EXPECT_NE(quad.texture->path(), MainScene::MENU_BAND_PICTURE);
        game.reset();
        platform::null::FakeImageRegistry::instance().clear();
    }
}

TEST_F(MainSceneTest, TheBackKeyEndsTheAppOnTheSplashesAndTheMenuOnly) {
    for (Screen screen : kAllScreens) {
        standIns = {std::begin(kAllScreens), std::end(kAllScreens)};
        start();
        game->step();
        machine()->activeScreen = screen;
        game->backKey();
        const bool ends =
            screen == SCREEN_MAKER_SPLASH || screen == SCREEN_PARTNER_SPLASH || screen == SCREEN_MENU;
        EXPECT_EQ(game->hasEnded(), ends) << screen;
        const unsigned long frame = game->frame();
        game->step(5);
        EXPECT_EQ(game->frame(), ends ? frame : frame + 5) << screen;
        game.reset();
    }
}

TEST_F(MainSceneTest, AScreenWhoseLayerCannotBeMadeIsLeftAndNothingIsAdded) {
    missing = {std::begin(kAllScreens), std::end(kAllScreens)};
    start();  // no asset pack either: the black picture is missing too
    std::vector<Screen> visited{machine()->activeScreen};
    for (int frame = 0; frame < 6000; ++frame) {
        game->step();
        if (machine()->activeScreen != visited.back()) visited.push_back(machine()->activeScreen);
        EXPECT_EQ(MainScene::currentLayer, nullptr);
        // The fade overlay, the band layer and the machine, and never a screen layer.
        ASSERT_EQ(MainScene::currentScene->getChildren().size(), 3u) << frame;
    }
    const std::vector<Screen> expected = {
        SCREEN_MAKER_SPLASH, SCREEN_PARTNER_SPLASH, SCREEN_MENU, SCREEN_ROOM,
        SCREEN_TITLE,        SCREEN_GAME,           SCREEN_MENU, SCREEN_ROOM};
    ASSERT_GE(visited.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), visited.begin()));
}

TEST_F(MainSceneTest, TheMusicAndEffectSwitchesComeFromTheDataFile) {
    HeadlessOptions options;
    options.writableDir = testing::TempDir() + "musicom-switches";
    std::filesystem::remove_all(options.writableDir);
    std::filesystem::create_directories(options.writableDir);
    start(options);
    DataArchive::sharedInstance()->bgmOn = false;
    DataArchive::sharedInstance()->sfxOn = false;
    SaveData::shareData()->saveDataArchive();
    game.reset();

    start(options);
    EXPECT_FALSE(SFX::bgmOn);
    EXPECT_FALSE(SFX::sfxOn);
    game->step(100);
    EXPECT_EQ(SFX::bgmPlaying, SFX::BGM_CITY);  // the track is current, but paused and silent
    EXPECT_TRUE(audio()->isPaused());
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.f);
    game.reset();
    std::filesystem::remove_all(options.writableDir);
}

TEST_F(MainSceneTest, ComingBackFromTheBackgroundRestoresTheMusicAndReloadsTextures) {
    fakeLogos();
    start();
    game->enterForeground();  // never in the background: nothing to restore
    EXPECT_EQ(countOps(audio(), "resume"), 0);
    game->step(100);

    game->enterBackground();
    EXPECT_TRUE(AppDelegate::isPaused);
    EXPECT_TRUE(audio()->isPaused());
    EXPECT_FALSE(audio()->isMusicPlaying());
    game->step(10);
    EXPECT_EQ(game->frame(), 100u);  // the frame clock is stopped

    platform::Texture* logo = static_cast<LogoLayer*>(MainScene::currentLayer)->picture->getTexture();
    logo->setHandle(std::make_unique<platform::Texture::Handle>());
    game->enterForeground();
    EXPECT_TRUE(audio()->isMusicPlaying());
    EXPECT_EQ(countOps(audio(), "play"), 1);  // resumed, not restarted
    EXPECT_EQ(logo->handle(), nullptr);
    game->step(10);
    EXPECT_EQ(game->frame(), 110u);

    // The platform dropped the track while in the background: it is started again.
    game->enterBackground();
    audio()->stopMusic();
    game->enterForeground();
    EXPECT_TRUE(audio()->isMusicPlaying());
    EXPECT_EQ(countOps(audio(), "play"), 2);
    EXPECT_EQ(audio()->currentMusic(), "Sounds/BGM/07city.ogg");
}

TEST_F(MainSceneTest, ARecreatedGraphicsContextPostsComeToForegroundAndReloadsTextures) {
    fakeLogos();
    start();
    int posted = 0;
    platform::NotificationCenter::getInstance().addObserver(this, "event_come_to_foreground",
                                                            [&](platform::Ref*) { ++posted; });
    game->step(50);
    MainScene* const before = machine();
    platform::Texture* logo = static_cast<LogoLayer*>(MainScene::currentLayer)->picture->getTexture();
    logo->setHandle(std::make_unique<platform::Texture::Handle>());

    game->loseGraphicsContext();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(logo->handle(), nullptr);
    EXPECT_EQ(machine(), before);  // the same game goes on
    game->step(10);
    EXPECT_EQ(game->frame(), 60u);
    EXPECT_EQ(machine()->screenFrames, 60);
    platform::NotificationCenter::getInstance().removeAllObservers(this);
}

// The back key on the play screen, from a new game in slot 0 once the hero has landed.
class PlayBackKeyTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        start();
        ASSERT_TRUE(game->play(0));
        // During the fall into world 1 the player has no control, and the key does nothing.
        ASSERT_FALSE(play()->inputEnabled);
        game->backKey();
        EXPECT_FALSE(hud().menuShown);
        for (int i = 0; i < 1500 && !play()->inputEnabled; ++i) game->step();
        ASSERT_TRUE(play()->inputEnabled);
    }
    static Game* play() { return dynamic_cast<Game*>(MainScene::currentLayer); }
    static Interface& hud() { return *play()->interface; }
    bool runUntilInPlay(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) game->step();
        return done();
    }
};

TEST_F(PlayBackKeyTest, OpensTheBarThenAsksThenQuitsToTheMenuWithTheMusicFading) {
    game->backKey();
    EXPECT_TRUE(hud().menuShown);
    EXPECT_FALSE(hud().quitPopupShown);
    game->step(60);
    EXPECT_TRUE(hud().menuShown);
    game->backKey();
    EXPECT_TRUE(hud().quitPopupShown);
    EXPECT_FALSE(hud().quitConfirmed);
    game->step(30);
    game->backKey();
    EXPECT_TRUE(hud().quitConfirmed);
    EXPECT_FALSE(MainScene::quitScreen);
    // The play layer asks to leave on its next frame; the machine fades to the menu, the music
    // fading with it.
    game->step();
    EXPECT_TRUE(MainScene::quitScreen);
    game->step();
    EXPECT_TRUE(machine()->changingScreen);
    EXPECT_EQ(machine()->requestedScreen, SCREEN_MENU);
    EXPECT_TRUE(SFX::downVolume);
    game->step(91);
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.f);
    game->backKey();  // once confirmed, the key changes nothing more
    ASSERT_TRUE(runUntil(SCREEN_MENU, 200));
    EXPECT_TRUE(SFX::upVolume);
    EXPECT_EQ(SFX::bgmPlaying, SFX::BGM_CITY);
    // Quitting saves nothing: the new game never reached a save point.
    EXPECT_TRUE(DataArchive::sharedInstance()->slotEmpty[0]);
}

TEST_F(PlayBackKeyTest, DuringAWalkTheBarGoesAsTheWalkClosesItAndTheWalkGoesOn) {
    game->tap(315.f, 160.f);
    ASSERT_TRUE(play()->player->moving);
    game->step(5);
    game->backKey();
    EXPECT_TRUE(hud().menuShown);
    game->step();
    EXPECT_FALSE(hud().menuShown);
    EXPECT_TRUE(play()->player->moving);
    ASSERT_TRUE(runUntilInPlay([] { return play()->screen == 2 && !play()->player->moving; }));
    // Standing on the next screen, the key brings it out to stay.
    game->backKey();
    game->step(60);
    EXPECT_TRUE(hud().menuShown);
    EXPECT_EQ(play()->screen, 2);
}

TEST_F(PlayBackKeyTest, AnOutcomeOrATaughtWordUnderWayIsNeverInterrupted) {
    game->tap(315.f, 160.f);
    ASSERT_TRUE(runUntilInPlay([] { return play()->screen == 2 && !play()->player->moving; }));
    InteractiveObject* apple = play()->objects[0];
    game->tap(apple->tapCentre().x, apple->tapCentre().y);
    ASSERT_FALSE(play()->inputEnabled);
    for (int i = 0; i < 3; ++i) {
        game->backKey();
        game->step(20);
    }
    EXPECT_FALSE(hud().menuShown);
    EXPECT_FALSE(hud().quitPopupShown);
    ASSERT_TRUE(runUntilInPlay([&] { return apple->state == InteractiveObject::OBJECT_DONE; }));
    EXPECT_TRUE(play()->invotory->holds(ITEM_GOLDEN_APPLE));

    // The quit box out, then a word taught: the key waits for the end of the teaching.
    game->backKey();
    game->backKey();
    ASSERT_TRUE(hud().quitPopupShown);
    ASSERT_TRUE(play()->musicom->playWord("ab"));
    game->step();
    ASSERT_FALSE(play()->inputEnabled);
    game->backKey();
    EXPECT_FALSE(hud().quitConfirmed);
    ASSERT_TRUE(runUntilInPlay([] { return play()->inputEnabled; }));
    EXPECT_FALSE(play()->musicom->isLocked('a'));
    game->backKey();
    EXPECT_TRUE(hud().quitConfirmed);
}

}  // namespace

// When its fade starts, the machine names the pictures the next screen opens once installed: every
// one of them; for the room, which names its later pictures itself one at a time, and the play
// layer, which makes the whole game's creatures at once, those it shows first. A slot in progress
// names the screen its game goes on from.
TEST_F(MainSceneTest, TheFadeToEachScreenNamesThePicturesItOpens) {
    HeadlessOptions options;
    options.assetRoot = std::string(MUSICOM_BINARY_DIR) + "/assets";
    start(options);
    platform::null::NullImageSource* source = platform::null::currentImageSource();
    ASSERT_NE(source, nullptr);
    std::vector<std::string> opened;
    source->setProbeLog(&opened);
    // What opens from the moment the next screen's layer is made.
    const auto makeLayer = MainScene::layerFactory;
    MainScene::layerFactory = [&](Screen screen) {
        opened.clear();
        return makeLayer(screen);
    };
    struct Case {
        Screen to;
        bool all;
        bool savedOn13;  // the slot in use holds a game on screen 13
    };
    for (const Case& c :
         {Case{SCREEN_PARTNER_SPLASH, true, false}, Case{SCREEN_MENU, true, false},
          Case{SCREEN_ROOM, false, false}, Case{SCREEN_TITLE, true, false}, Case{SCREEN_GAME, false, false},
          Case{SCREEN_ENDINGS, true, false}, Case{SCREEN_MAKER_SPLASH, true, false},
          Case{SCREEN_GAME, false, false}, Case{SCREEN_MENU, true, true}, Case{SCREEN_GAME, false, true}}) {
        SCOPED_TRACE(testing::Message() << machine()->activeScreen << "->" << c.to);
        if (c.savedOn13 && machine()->activeScreen == SCREEN_GAME) {
            ASSERT_TRUE(game->warp(13));
        }
        // Bands of the picture shown already keep its texture: nothing to open for them.
        const std::string bandShown = machine()->leftBand ? machine()->leftBand->getTexture()->path() : "";
        machine()->setScreen(c.to);
        const std::vector<std::string> listed = MainScene::screenPictures(c.to);
        EXPECT_EQ(source->prefetched(), listed);
        ASSERT_TRUE(runUntil(c.to));
        game->step();
        std::set<std::string> seen(opened.begin(), opened.end());
        const std::set<std::string> want(listed.begin(), listed.end());
        if (want.count(bandShown)) seen.insert(bandShown);
        EXPECT_EQ(want.size(), listed.size());
        if (c.all) {
            EXPECT_EQ(seen, want);
        }
        for (const std::string& path : listed) EXPECT_TRUE(seen.count(path)) << path;
        if (c.to == SCREEN_GAME) {
            EXPECT_EQ(want.count(Game::decorPathForScreen(13, "")), c.savedOn13 ? 1u : 0u);
        }
    }
    source->setProbeLog(nullptr);
}

// Bands made again with the picture they show (every frame of play) keep its texture, decoded
// pixels and all, even once the cache has let it go; another picture gets its own.
TEST_F(MainSceneTest, BandsMadeAgainWithTheirPictureKeepItsTexture) {
    const char* const m1 = MainScene::WORLD_BAND_PICTURES[0];
    const char* const m2 = MainScene::WORLD_BAND_PICTURES[1];
    for (const char* band : {m1, m2}) fakeImage(band, 60, 240);
    start();
    machine()->changeLateralLayer(m1);
    const platform::Texture* shown = machine()->leftBand->getTexture();
    director()->getTextureCache().removeAllTextures();
    machine()->changeLateralLayer(m1);
    EXPECT_EQ(machine()->leftBand->getTexture(), shown);
    EXPECT_EQ(machine()->rightBand->getTexture(), shown);
    EXPECT_EQ(machine()->lateralLayer->getChildren().size(), 2u);
    machine()->changeLateralLayer(m2);
    EXPECT_EQ(machine()->leftBand->getTexture()->path(), m2);
    EXPECT_EQ(machine()->rightBand->getTexture(), machine()->leftBand->getTexture());
}
