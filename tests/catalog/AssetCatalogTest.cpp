/*
 * Checks the catalogue of picture and sound paths and the scale that a pack declares in its info
 * file. The catalogue tests look entries up by exact path: one walks the whole list, one compares
 * chosen entries field by field, and one makes sure that near misses are absent. The scale is
 * tested first as pure text parsing, then through a real folder, where applyPackScale reads the
 * info file under the asset root and sets the director's content scale. That last test reuses one
 * folder and changes its info file step by step, so the order of its steps matters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "catalog/AssetCatalog.h"
#include "support/EngineFixture.h"

namespace {

using Entry = AssetCatalog::Entry;
using Layout = AssetCatalog::Layout;
using Kind = AssetCatalog::Kind;

// Returns null when the path is not listed. The pointer outlives the loop, so it relies on
// entries() handing out a lasting list and not a temporary copy.
const Entry* find(const std::string& path) {
    for (const Entry& e : AssetCatalog::entries())
        if (e.path == path) return &e;
    return nullptr;
}

TEST(AssetCatalogTest, ListsEachPathOnceWithTheKindItsLoaderOpens) {
    std::map<std::string, int> seen;
    for (const Entry& e : AssetCatalog::entries()) {
        // A new key starts at 0 in the map, so the first sighting gives 1 and a repeated path
        // fails with 2.
        EXPECT_EQ(++seen[e.path], 1) << e.path;
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        const bool picture = e.path.rfind("Images/", 0) == 0, sound = e.path.rfind("Sounds/", 0) == 0;
        EXPECT_TRUE(picture || sound) << e.path;
        // Checks both directions at once: a picture must be PNG or JPEG, and a sound must be
        // neither.
        EXPECT_EQ(picture, e.kind == Kind::PNG || e.kind == Kind::JPEG) << e.path;
    }
}

TEST(AssetCatalogTest, KnowsTheLayoutsTheGameReliesOn) {
    struct Expected {
        const char* path;
        Kind kind;
        Layout layout;
        // Columns and rows differ from 1 only for strips and grids, a strip having a single row.
        // The pixel width is 0 except for the PIXEL_WIDTH layout, where it is the exact width the
        // picture must have, such as 960 for vantil960.jpg.
        int columns, rows, pixelWidth;
    };
    // Many of the numbered paths are the last of their series, such as FruitGet29, BlobIdle20,
    // rentre43 and chambrefin98. The next test asks for the number after them, so the two lists
    // together pin where a series ends and have to change together.
    const Expected cases[] = {
        {"Images/blackImage.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/bande_m2.png", Kind::PNG, Layout::FULL_HEIGHT, 1, 1, 0},
        {"Images/zologovantil/vantil960.jpg", Kind::JPEG, Layout::PIXEL_WIDTH, 1, 1, 960},
        {"Images/logo zo/zo2048.png", Kind::PNG, Layout::PIXEL_WIDTH, 1, 1, 2048},
        {"Images/decors/m1_13.png", Kind::PNG, Layout::FULL_SCREEN, 1, 1, 0},
        {"Images/decors/m1_13_b.png", Kind::PNG, Layout::FULL_SCREEN, 1, 1, 0},
        {"Images/decors/m1_06_c.png", Kind::PNG, Layout::FULL_SCREEN, 1, 1, 0},
        {"Images/decors/m2_01.png", Kind::PNG, Layout::FULL_SCREEN, 1, 1, 0},
        {"Images/decors/m4_02.png", Kind::PNG, Layout::FULL_SCREEN, 1, 1, 0},
        {"Images/intro/IntroBG2.png", Kind::PNG, Layout::FULL_SCREEN, 1, 1, 0},
        {"Images/heros/h_marche2.png", Kind::PNG, Layout::STRIP, 7, 1, 0},
        {"Images/heros/h_tombe.png", Kind::PNG, Layout::STRIP, 1, 1, 0},
        {"Images/ecrantitre/pics.png", Kind::PNG, Layout::GRID, 6, 4, 0},
        {"Images/ecrantitre/pourcentage.png", Kind::PNG, Layout::GRID, 1, 12, 0},
        {"Images/animations/FruitGet/GoldenAppleShadow.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/animations/FruitGet/FruitGet29.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/animations/BlobSuccess/BlobIdle20.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/animations/StickSaw/Stick.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/animations/WaspSuccess/WaspIdle2.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/animations/salle_porteferme/m3_29close12.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/intro/cutscenes/IntroWardrobe47.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/ecrantitre/save3.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/artworks/artwork23.jpg", Kind::JPEG, Layout::ANY, 1, 1, 0},
        {"Images/animations/Grenouilles/grenouilles2.png", Kind::PNG, Layout::GRID, 5, 5, 0},
        {"Images/decors/branche0_m1_03.png", Kind::PNG, Layout::STRIP, 4, 1, 0},
        {"Images/decors/eau1_m1_03.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/decors/m1_19_eau2.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/animations/Cocons/cocon_g.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/decors/goute2.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/decors/m2_22_impact2.png", Kind::PNG, Layout::FULL_SCREEN, 1, 1, 0},
        {"Images/decors/pluie8.png", Kind::PNG, Layout::FULL_SCREEN, 1, 1, 0},
        {"Images/animations/Trio/TrioBush.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/introWorld1/lumiere2.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/endings/tarant_fin1/p5.png", Kind::PNG, Layout::FULL_WIDTH, 1, 1, 0},
        {"Images/endings/tarant_fin4/rentre43.png", Kind::PNG, Layout::FULL_SCREEN, 1, 1, 0},
        {"Images/endings/tarant_fin6/trappe0.png", Kind::PNG, Layout::FULL_SCREEN, 1, 1, 0},
        {"Images/endings/tarant_fin6/fillegrande.png", Kind::PNG, Layout::STRIP, 8, 1, 0},
        {"Images/endings/tarant_fin5/chambrefin98.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/mrmouche/FlyR10.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/misc/unlockpic.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Sounds/BGM/01teaser.ogg", Kind::OGG, Layout::ANY, 1, 1, 0},
        {"Sounds/BGM/07city.ogg", Kind::OGG, Layout::ANY, 1, 1, 0},
        {"Sounds/MISC/indice.wav", Kind::WAV, Layout::ANY, 1, 1, 0},
        {"Images/misc/police_lucioles.png", Kind::PNG, Layout::STRIP, 12, 1, 0},
        {"Images/misc/fleche_slide.png", Kind::PNG, Layout::STRIP, 7, 1, 0},
        {"Images/misc/unlockluciole.png", Kind::PNG, Layout::GRID, 3, 5, 0},
        {"Images/misc/unlockpic.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/misc/fleche_l.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/misc/son.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/ecrantitre/popup_confirm_quit.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/misc/luciole_miniquete.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Images/misc/lucioleneutre.png", Kind::PNG, Layout::ANY, 1, 1, 0},
        {"Sounds/MISC/lettres/{.wav", Kind::WAV, Layout::ANY, 1, 1, 0},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.path);
        const Entry* e = find(c.path);
        // Stops the whole test at the first path not found, since the checks below read through
        // the pointer.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->kind, c.kind);
        EXPECT_EQ(e->layout, c.layout);
        EXPECT_EQ(e->columns, c.columns);
        EXPECT_EQ(e->rows, c.rows);
        EXPECT_EQ(e->pixelWidth, c.pixelWidth);
    }
}

// The names must match to the character. FruitGet runs from 1 to 29, so both 0 and 30 are absent;
// screen numbers have two digits, so m1_06_c.png is listed but m1_6.png is not; the stick picture
// has no number at all, so Stick1.png is absent.
TEST(AssetCatalogTest, NumbersPicturesAsTheLoadersDo) {
    // One picture past each animation, numbered stills, overlays of screens that have none.
    for (const char* path :
         {"Images/animations/FruitGet/FruitGet30.png", "Images/animations/FruitGet/FruitGet0.png",
          "Images/animations/StickSaw/Stick1.png", "Images/animations/BlobSuccess/BlobIdle21.png",
          "Images/intro/cutscenes/IntroTeddy120.png", "Images/decors/m1_12_b.png", "Images/decors/m1_6.png",
          "Images/artworks/artwork0.jpg", "Images/ecrantitre/save0.png", "Sounds/MISC/lettres/|.wav",
          "Images/endings/tarant_fin1/txt11.png", "Images/endings/tarant_fin4/rentre44.png",
          "Images/endings/tarant_fin5/chambrefin99.png", "Images/endings/tarant_fin6/meuble31.png",
          "Images/mrmouche/FlyR0.png", "Images/endings/tarant_fin1/p6.png"})
        EXPECT_EQ(find(path), nullptr) << path;
}

TEST(AssetCatalogTest, ParsesThePackScale) {
    struct Case {
        const char* text;
        int scale;
    };
    // A result of 0 means that no usable scale was found. 16 is the largest accepted value, and 17
    // already gives 0. Comment lines, extra spaces and a missing final newline are allowed, but a
    // second number after the scale spoils the line.
    const Case cases[] = {
        {"scale 2\n", 2},
        {"# a comment\nscale 3", 3},
        {"  scale   16  \n", 16},
        {"scale 17\n", 0},
        {"scale 0\n", 0},
        {"scale -2\n", 0},
        {"scale two\n", 0},
        {"scale 2 3\n", 0},
        {"", 0},
        {"size 2\n", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetCatalog::parsePackScale(c.text), c.scale) << c.text;
    // What packInfoText writes must be read back as the same scale, so the writer and the parser
    // have to be changed together.
    for (int s : {1, 2, 5}) EXPECT_EQ(AssetCatalog::parsePackScale(AssetCatalog::packInfoText(s)), s);
}

// The engine is needed here because applying a scale changes the director, while the parsing tests
// above work on text alone.
class PackScaleTest : public EngineTest {};

TEST_F(PackScaleTest, ContentScaleFollowsThePackAndFallsBackToOne) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto root =
        std::filesystem::temp_directory_path() / ("musicom-pack-scale-" + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    platform::FileUtils::getInstance().setAssetRoot(root.string());

    AssetCatalog::applyPackScale();  // no info file
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.f);

    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before applyPackScale reads it.
    std::ofstream(root / AssetCatalog::kPackInfoFile) << AssetCatalog::packInfoText(3);
    AssetCatalog::applyPackScale();
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 3.f);

    // Opening the file again empties it first. The scale is 3 at this point, so the check shows
    // that an unreadable value brings it back to 1 and does not keep the last good one.
    std::ofstream(root / AssetCatalog::kPackInfoFile) << "scale lots\n";
    AssetCatalog::applyPackScale();
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.f);

    // An info file that is not a regular file records no scale, and reading it neither throws nor
    // waits for a writer.
    const auto info = root / AssetCatalog::kPackInfoFile;
    // mkfifo fails on a name that exists, so the regular file has to go first. Opening a pipe for
    // reading normally blocks until something opens it for writing, so a plain open would hang the
    // test here.
    std::filesystem::remove(info);
    ASSERT_EQ(mkfifo(info.c_str(), 0600), 0);
    AssetCatalog::applyPackScale();
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.f);
    std::filesystem::remove(info);
    std::filesystem::create_directory(info);
    EXPECT_NO_THROW(AssetCatalog::applyPackScale());
    // A folder in the file's place is reported as a problem, while a missing file, checked below,
    // is simply not present; callers can tell the two apart.
    EXPECT_EQ(AssetCatalog::readPackInfo(root.string()).problem, "is not a readable regular file");
    std::filesystem::remove(info);
    EXPECT_FALSE(AssetCatalog::readPackInfo(root.string()).present);
    std::filesystem::remove_all(root);
}

}  // namespace
