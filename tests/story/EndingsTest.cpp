#include "story/Endings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/ClassState.h"
#include "app/MainScene.h"
#include "app/ShellFixture.h"
#include "audio/SFX.h"
#include "objects/Popup.h"
#include "platform/Scene.h"
#include "platform/Touch.h"
#include "save/DataArchive.h"
#include "save/SaveData.h"
#include "support/DecodeOnDraw.h"
#include "support/SceneFixture.h"

namespace {

// The endings layer in a running root scene on the null backend (320 x 240 pixels, one pixel a
// point), with a fresh save directory and fresh records.
class EndingsTest : public SceneTest {
  protected:
    void TearDown() override {
        if (endings) endings->removeFromParent();
        endings = nullptr;
        SceneTest::TearDown();
    }

    // Every picture of the sequence, each a different size so that placements can be told apart.
    static void fakeEndingPictures() {
        int k = 0;
        for (const Endings::PictureList* list : Endings::PICTURE_LISTS)
            for (int i = 0; i < list->count; ++i) fakeImage(list->path(i), 40 + (k++ % 7), 30);
        for (int i = 0; i < Endings::HILLS.count; ++i) fakeImage(Endings::HILLS.path(i), 320, 60 + 30 * i);
        for (const char* path :
             {Endings::LATER_TEXT_PICTURE, Endings::DIAG_BACK_PICTURE, Endings::DIAG_FRONT_PICTURE,
              Endings::MOON_PICTURE, Endings::ROOM_BACKGROUND_PICTURE, Endings::BACK_PLANE_PICTURE,
              Endings::FRONT_PLANE_PICTURE, Endings::ATTIC_PICTURE, Endings::ATTIC_OPEN_PICTURE,
              Endings::GIRL_STAND_PICTURE, Endings::FIN_PICTURE})
            fakeImage(path, 100, 40);
        fakeImage(Endings::GIRL_WALK_PICTURE, 8 * 30, 80);
        fakeImage(Popup::ARTWORK_PICTURE, 180, 26);
    }

    void makeEndings() {
        endings = Endings::create();
        ASSERT_NE(endings, nullptr);
        scene->addChild(endings, 0);
    }
    // The layer as a phase change leaves it: the phase's pictures loaded, none of its updates run.
    void goToPhase(int phase) {
        endings->unloadEnding();
        endings->phase = phase;
        endings->loadEnding();
    }
    // Ends a touch that began earlier, before the next frame.
    void release(float x, float y) {
        director()->handleTouchBegan(0, x, y);
        director()->handleTouchEnded(0, x, y);
    }
    bool shown(const platform::Sprite* sprite) const { return sprite && sprite->getParent() == endings; }
    // The design x of a sprite's left edge (window of 320 design points).
    static float designX(const platform::Sprite* sprite) {
        return sprite->getPositionX() + 160.f - sprite->getContentSize().width / 2.f;
    }
    bool dataFileWritten() const { return std::filesystem::exists(saveDir / "data.dat"); }
    std::vector<unsigned char> dataFile() const {
        std::ifstream in(saveDir / "data.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> lettersPlayed() const {
        std::vector<std::string> letters;
        for (const auto& call : audio()->log()) {
            const std::string prefix = "Sounds/MISC/lettres/";
            if (call.op == "effect" && call.path.rfind(prefix, 0) == 0)
                letters.push_back(call.path.substr(prefix.size(), 1));
        }
        return letters;
    }

    Endings* endings = nullptr;
};

// Per phase: the updates it runs before its fade to black starts, counting the update that loaded
// it (phase 1 from the layer's creation). Phase 7 waits for a tap and is checked on its own.
struct PhaseLength {
    int phase;
    int updatesBeforeFade;
};
constexpr PhaseLength kPhaseLengths[] = {{1, 5951}, {2, 502}, {3, 502}, {4, 359}, {5, 689}, {6, 302}};

}  // namespace

TEST_F(EndingsTest, EachPhaseFadesAfterItsLengthWithOrWithoutItsPictures) {
    for (bool withPictures : {true, false}) {
        SCOPED_TRACE(withPictures ? "with pictures" : "no pictures");
        platform::null::FakeImageRegistry::instance().clear();
        if (withPictures) fakeEndingPictures();
        if (endings) endings->removeFromParent();
        makeEndings();
        for (const PhaseLength& p : kPhaseLengths) {
            ASSERT_EQ(endings->phase, p.phase);
            // The last update of the phase before the fade.
            frames(p.updatesBeforeFade - 1 - (p.phase == 1 ? 0 : 1));
            EXPECT_FALSE(endings->fade->fadingIn) << "phase " << p.phase;
            frames(1);
            EXPECT_TRUE(endings->fade->fadingIn) << "phase " << p.phase;
            EXPECT_EQ(endings->phaseFrames, p.updatesBeforeFade);
            // The fade to black takes 180 updates; the next phase starts on the last, behind a fade from
            // black.
            frames(Endings::FADE_FRAMES - 1);
            EXPECT_EQ(endings->phase, p.phase);
            frames(1);
            EXPECT_EQ(endings->phase, p.phase + 1);
            EXPECT_TRUE(endings->fade->fadingOut);
            EXPECT_EQ(endings->phaseFrames, 1);
        }
        // The end of phase 6 brings the room's music back in.
        EXPECT_EQ(SFX::bgmPlaying, SFX::BGM_ROOM);
        EXPECT_TRUE(SFX::upVolume);
    }
}

TEST_F(EndingsTest, TextCardsFollowOneAnotherAndFadeInAndOut) {
    fakeEndingPictures();
    makeEndings();
    // (update of the phase, the one card shown, its opacity): cards 0..5 last 421 updates from
    // update 120 on, cards 6..10 661, each fading in and out over 60.
    struct Step {
        int t;
        int card;
        int opacity;
    };
    const Step steps[] = {{0, 0, 0},     {119, 0, 0},    {120, 0, 0},    {150, 0, 127}, {180, 0, 255},
                          {480, 0, 255}, {510, 0, 127},  {540, 0, 0},    {541, 1, 0},   {2645, 5, 0},
                          {2646, 6, 0},  {2706, 6, 255}, {3246, 6, 255}, {3306, 6, 0},  {3307, 7, 0},
                          {5289, 9, 0},  {5290, 10, 0},  {5949, 10, 4},  {5950, 10, 0}};
    for (const Step& s : steps) {
        frames(s.t + 1 - endings->totalFrames);
        ASSERT_EQ(endings->totalFrames, s.t + 1);
        for (int card = 0; card < Endings::TEXTS.count; ++card)
            EXPECT_EQ(shown(endings->texts[card]), card == s.card) << "t " << s.t << " card " << card;
        EXPECT_EQ(endings->texts[s.card]->getOpacity(), s.opacity) << "t " << s.t;
        EXPECT_EQ(endings->texts[s.card]->getLocalZOrder(), 20);
    }
    EXPECT_EQ(endings->textIndex, 11);
    frames(1);
    for (const auto& card : endings->texts) EXPECT_FALSE(shown(card));
}

TEST_F(EndingsTest, LandscapeLayersScrollAtTheirOwnSpeedAndRepeatEvery320Points) {
    fakeEndingPictures();
    makeEndings();
    frames(1121);  // the last update ran with t 1120
    // Layer 2 moves 1/7 point per update: 160 points; layer 0 1/5: 224.
    EXPECT_FLOAT_EQ(designX(endings->hillsA[2]), -160.f);
    EXPECT_FLOAT_EQ(designX(endings->hillsB[2]), 160.f);
    EXPECT_FLOAT_EQ(designX(endings->hillsA[0]), -224.f);
    frames(1120);  // t 2240
    EXPECT_FLOAT_EQ(designX(endings->hillsA[2]), 0.f);
    EXPECT_FLOAT_EQ(designX(endings->hillsB[2]), 320.f);
    // Layer 0 is in front, each copy hangs from the bottom edge.
    for (int i = 0; i < Endings::HILLS.count; ++i) {
        EXPECT_TRUE(shown(endings->hillsA[i]) && shown(endings->hillsB[i]));
        EXPECT_EQ(endings->hillsA[i]->getLocalZOrder(), (5 - i) * 2);
        const platform::Size s = endings->hillsA[i]->getContentSize();
        EXPECT_FLOAT_EQ(endings->hillsA[i]->getPositionY(), 120.f - (240.f - s.height) - s.height / 2.f);
    }
    EXPECT_TRUE(shown(endings->tarantWalk[(2240 / 6) % 16]));
}

TEST_F(EndingsTest, AtticTrapdoorThenTheGirlWalksAndTheFurnitureFallsAndSaysHello) {
    fakeEndingPictures();
    makeEndings();
    goToPhase(7);
    EXPECT_FALSE(Endings::inAtticTapZone({220.f, 150.f}));

    frames(50);
    tap(300, 150);  // the trapdoor is still closed
    EXPECT_FALSE(endings->girlWalking);
    frames(100 - endings->phaseFrames);
    EXPECT_FALSE(endings->trapOpen);
    EXPECT_TRUE(shown(endings->trapdoor[0]));
    frames(1);  // t 100: the door jumps to its last picture
    EXPECT_TRUE(endings->trapOpen);
    EXPECT_TRUE(shown(endings->trapdoor[19]));

    frames(30);
    EXPECT_TRUE(shown(endings->girlStand));
    EXPECT_TRUE(shown(endings->atticOpen));
    release(221, 200);  // outside the zone
    release(220, 150);
    EXPECT_FALSE(endings->girlWalking);
    release(221, 199);
    EXPECT_TRUE(endings->girlWalking);

    frames(1);
    EXPECT_FLOAT_EQ(endings->girlX, 59.f);
    EXPECT_FLOAT_EQ(designX(endings->girlWalk), 59.f);
    EXPECT_FLOAT_EQ(endings->girlWalk->getTextureRect().size.width, 30.f);
    frames(190);
    EXPECT_FALSE(endings->furnitureFalling);
    EXPECT_FALSE(SFX::downVolume);
    frames(1);  // the 192nd step reaches x 250
    EXPECT_FLOAT_EQ(endings->girlX, 250.f);
    EXPECT_TRUE(endings->furnitureFalling);
    EXPECT_TRUE(SFX::downVolume);

    frames(1);
    EXPECT_TRUE(shown(endings->furniture[0]));
    EXPECT_FALSE(shown(endings->girlWalk));
    frames(180);  // furnitureFrames 180: the last picture, and the first letter
    EXPECT_TRUE(shown(endings->furniture[30]));
    EXPECT_EQ(endings->helloFrames, 1);
    EXPECT_EQ(lettersPlayed(), (std::vector<std::string>{"h"}));

    frames(559);
    EXPECT_EQ(lettersPlayed(), (std::vector<std::string>{"h", "e", "l", "l", "o"}));
    EXPECT_FALSE(endings->fade->fadingIn);
    frames(1);  // helloFrames 561
    EXPECT_TRUE(endings->fade->fadingIn);
    frames(Endings::FADE_FRAMES);
    EXPECT_EQ(endings->phase, 8);
}

TEST_F(EndingsTest, LastPhaseEndsOnATouchAfter180UpdatesAndWritesTheDataFile) {
    fakeEndingPictures();
    makeEndings();
    goToPhase(8);
    EXPECT_FALSE(DataArchive::sharedInstance()->artworkLocked[Endings::ARTWORK]);
    ASSERT_NE(endings->artworkPopup, nullptr);
    EXPECT_TRUE(endings->artworkPopup->shown);

    frames(61);  // slid in from the top edge
    EXPECT_TRUE(shown(endings->artworkPopup->sprite));
    EXPECT_TRUE(endings->artworkPopup->isDrawn());
    EXPECT_FLOAT_EQ(endings->artworkPopup->drawnPosition().y, 0.f);

    frames(119);
    release(160, 120);
    EXPECT_FALSE(MainScene::quitScreen);
    EXPECT_FALSE(dataFileWritten());
    frames(1);
    EXPECT_TRUE(shown(endings->finPicture));
    release(160, 120);
    EXPECT_TRUE(MainScene::quitScreen);
    ASSERT_TRUE(dataFileWritten());
    const std::vector<unsigned char> bytes = dataFile();
    ASSERT_EQ(bytes.size(), std::size_t(DataArchive::FILE_SIZE));
    EXPECT_EQ(bytes[Endings::ARTWORK], 0);  // artwork 22 unlocked
    EXPECT_EQ(bytes[Endings::ARTWORK - 1], 1);
}

TEST_F(EndingsTest, AnArtworkAlreadyUnlockedGivesNoPopup) {
    fakeEndingPictures();
    DataArchive::sharedInstance()->artworkLocked[Endings::ARTWORK] = false;
    makeEndings();
    goToPhase(8);
    frames(200);
    ASSERT_NE(endings->artworkPopup, nullptr);
    EXPECT_FALSE(endings->artworkPopup->shown);
    EXPECT_FALSE(endings->artworkPopup->isDrawn());
    EXPECT_TRUE(shown(endings->finPicture));
}

TEST_F(EndingsTest, LastPhaseTimesOutAfter520UpdatesAndWritesTheDataFileOnce) {
    makeEndings();
    goToPhase(8);
    frames(521);
    EXPECT_FALSE(MainScene::quitScreen);
    EXPECT_FALSE(dataFileWritten());
    frames(1);
    EXPECT_TRUE(MainScene::quitScreen);
    ASSERT_TRUE(dataFileWritten());
    EXPECT_EQ(dataFile()[Endings::ARTWORK], 0);

    // The screen machine takes 180 updates to leave; the file is not written again meanwhile.
    std::filesystem::remove(saveDir / "data.dat");
    frames(Endings::FADE_FRAMES);
    release(160, 120);
    EXPECT_FALSE(dataFileWritten());
}

TEST_F(EndingsTest, TheOverlayLeavesTheRootSceneWithTheLayer) {
    makeEndings();
    ASSERT_NE(endings->fade, nullptr);
    platform::RefPtr<FadeInOut> overlay = endings->fade;
    EXPECT_EQ(overlay->getParent(), scene.get());
    endings->removeFromParent();
    endings = nullptr;
    EXPECT_EQ(overlay->getParent(), nullptr);
}

namespace {

class EndingsFlowTest : public ShellTest {
  protected:
    Endings* endings() const { return dynamic_cast<Endings*>(MainScene::currentLayer); }
    // Runs frames until `done` holds (at most `limit`); false if it never does.
    template <class Done>
    bool runUntil(Done done, int limit = 20000) {
        for (int i = 0; i < limit && !done(); ++i) game->step();
        return done();
    }
};

}  // namespace

TEST_F(EndingsFlowTest, TheSequenceThroughTheScreenMachineEndsAtTheFirstSplash) {
    fakeLogos();
    fakeImage(MainScene::MENU_BAND_PICTURE, 60, 240);
    start();
    game->step(10);
    ASSERT_TRUE(game->endings());
    ASSERT_NE(endings(), nullptr);
    EXPECT_EQ(endings()->phase, 1);
    EXPECT_EQ(endings()->phaseFrames, 0);
    EXPECT_EQ(SFX::bgmPlaying, SFX::BGM_TEASER);
    EXPECT_NE(machine()->leftBand, nullptr);
    EXPECT_EQ(overlaysInRootScene(), 2);

    ASSERT_TRUE(runUntil([&] { return endings()->phase == 7 && endings()->trapOpen; }));
    game->tap(300, 150);
    ASSERT_TRUE(runUntil([&] { return endings()->phase == 8 && endings()->phaseFrames > 181; }));
    EXPECT_FALSE(MainScene::quitScreen);
    game->tap(160, 120);
    EXPECT_TRUE(MainScene::quitScreen);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(game->writableDir()) / "data.dat"));
    EXPECT_TRUE(SFX::downVolume);  // leaving the endings ends their music

    ASSERT_TRUE(ShellTest::runUntil(SCREEN_MAKER_SPLASH));
    EXPECT_NE(dynamic_cast<QuorrinSplash*>(MainScene::currentLayer), nullptr);
    EXPECT_EQ(machine()->leftBand, nullptr);
    EXPECT_EQ(SFX::bgmPlaying, SFX::BGM_CITY);
    EXPECT_EQ(overlaysInRootScene(), 1);  // only the screen machine's
    EXPECT_FALSE(DataArchive::sharedInstance()->artworkLocked[Endings::ARTWORK]);
    // And the machine carries on as after a start.
    EXPECT_TRUE(ShellTest::runUntil(SCREEN_MENU, 900));
}

TEST_F(EndingsFlowTest, TheShortcutGetsThereWhenASplashTimesOutDuringItsFade) {
    fakeLogos();
    start();
    game->step(200);  // the splash asks for its successor 40 frames into the shortcut's fade
    ASSERT_TRUE(game->endings());
    EXPECT_EQ(machine()->activeScreen, SCREEN_ENDINGS);
    EXPECT_NE(endings(), nullptr);
}

// Each phase's list is what it opens, and the fade that ends a phase names the next one's.
TEST_F(EndingsTest, EachPhaseNamesWhatItOpensAndTheFadeToBlackNamesTheNext) {
    fakeEndingPictures();
    std::vector<std::string> opened;
    platform::null::NullImageSource* source = platform::null::currentImageSource();
    source->setProbeLog(&opened);
    const auto asSet = [](const std::vector<std::string>& paths) {
        return std::set<std::string>(paths.begin(), paths.end());
    };
    makeEndings();
    EXPECT_EQ(asSet(opened), asSet(Endings::phasePictures(1)));
    for (int phase = 2; phase <= Endings::PHASE_COUNT; ++phase) {
        opened.clear();
        goToPhase(phase);
        EXPECT_EQ(asSet(opened), asSet(Endings::phasePictures(phase))) << "phase " << phase;
    }
    source->setProbeLog(nullptr);

    endings->removeFromParent();
    makeEndings();
    for (const PhaseLength& p : kPhaseLengths) {
        frames(p.updatesBeforeFade - (p.phase == 1 ? 0 : 1));
        ASSERT_TRUE(endings->fade->fadingIn);
        EXPECT_EQ(source->prefetched(), Endings::phasePictures(p.phase + 1)) << "phase " << p.phase;
        frames(Endings::FADE_FRAMES);
    }
}

// Drawn as a drawing backend draws it, the animations that play once hold no more than the picture
// shown and the one before it: the homecoming of phase 4 and the bedroom of phase 5 let go of the
// pictures they have passed.
TEST_F(EndingsTest, TheAnimationsThatPlayOnceLetGoOfThePicturesPassed) {
    fakeEndingPictures();
    makeEndings();
    std::size_t most[Endings::PHASE_COUNT + 1] = {};
    for (int n = 0; n < 11000 && endings->phase <= 5; ++n) {
        frames(1);
        decode_on_draw::lastFrame();
        std::size_t& phaseMost = most[endings->phase];
        phaseMost = std::max(phaseMost, director()->getTextureCache().decodedBytes());
    }
    ASSERT_EQ(endings->phase, 6);
    const auto bytes = [](const std::string& path) {
        const auto size = platform::null::FakeImageRegistry::instance().find(path);
        return size ? decode_on_draw::bytesOf(size->width, size->height) : 0;
    };
    const auto listBytes = [&](const Endings::PictureList& list, int count) {
        std::size_t largest = 0, all = 0;
        for (int i = 0; i < list.count; ++i) {
            largest = std::max(largest, bytes(list.path(i)));
            all += bytes(list.path(i));
        }
        return count < 0 ? all : largest * std::size_t(count);
    };
    EXPECT_LE(most[4],
              bytes(Endings::MOON_PICTURE) + listBytes(Endings::FLY, -1) + listBytes(Endings::HOMECOMING, 2));
    EXPECT_LE(most[5], bytes(Endings::ROOM_BACKGROUND_PICTURE) + listBytes(Endings::ROOM_END, 2));
    EXPECT_GT(most[5], bytes(Endings::ROOM_BACKGROUND_PICTURE));
}
