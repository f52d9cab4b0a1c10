/*
 * Exercises the texture cache through sprites, which hold their textures independently of it.
 * Several tests take a texture out of the cache while its sprite lives on, then check that
 * unloading, prefetching and byte counting still reach it. Fake handles stand for decoded
 * pictures, so no real decoding is needed, and the null image source records which paths were
 * asked for ahead.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Sprite.h"
#include "platform/TextureCache.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Stands for a decoded picture: the shared counter goes up on construction and down on
// destruction, which lets a test see exactly when a texture gives its handle up. The size is
// whatever the test wants counted as decoded bytes.
struct FakeHandle : Texture::Handle {
    explicit FakeHandle(int* alive, std::size_t size = 0) : alive(alive), size(size) { ++*alive; }
    ~FakeHandle() override { --*alive; }
    std::size_t bytes() const override { return size; }
    int* alive;
    std::size_t size;
};

class TextureCacheTest : public EngineTest {
  protected:
    TextureCache& cache() { return director()->getTextureCache(); }
    // A sprite of a fake 4 x 4 picture at `path`.
    static RefPtr<Sprite> spriteOf(const std::string& path) {
        fakeImage(path, 4, 4);
        return Sprite::create(path);
    }
};

TEST_F(TextureCacheTest, SpritesShareCachedTexturesSizedInPointsAndMissingPathsGiveNoSprite) {
    fakeImage("a.png", 64, 32);
    // The factor is set before the sprites are made; 64 x 32 pixels at factor 2 then measure 32 x
    // 16 points.
    director()->setContentScaleFactor(2);
    Sprite* s1 = Sprite::create("a.png");
    Sprite* s2 = Sprite::create("a.png");
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->getTexture(), s2->getTexture());
    EXPECT_FLOAT_EQ(s1->getContentSize().width, 32.f);
    EXPECT_FLOAT_EQ(s1->getContentSize().height, 16.f);
    s1->setTextureRect(8, 0, 8, 16);
    EXPECT_FLOAT_EQ(s1->getContentSize().width, 8.f);
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    // One entry: the two sprites share it, and the failed create left none behind.
    EXPECT_EQ(cache().size(), 1u);
}

TEST_F(TextureCacheTest, RemovalKeepsTexturesAliveForTheSpritesThatHoldThem) {
    fakeImage("held.png", 4, 4);
    fakeImage("free.png", 4, 4);
    fakeImage("taken.png", 4, 4);
    RefPtr<Sprite> held = Sprite::create("held.png");
    cache().addImage("free.png");
    RefPtr<Sprite> taken = Sprite::create("taken.png");
    cache().removeTexture(taken->getTexture());  // the sprite keeps it: freed with the sprite
    EXPECT_EQ(cache().textureForPath("taken.png"), nullptr);
    EXPECT_EQ(taken->getTexture()->path(), "taken.png");

    cache().removeUnusedTextures();  // only the cache held free.png
    EXPECT_EQ(cache().textureForPath("free.png"), nullptr);
    EXPECT_NE(cache().textureForPath("held.png"), nullptr);

    cache().removeAllTextures();
    EXPECT_EQ(cache().size(), 0u);
    EXPECT_EQ(held->getTexture()->pixelsWide(), 4);
    // A new sprite of the same path gets a fresh texture.
    RefPtr<Sprite> again = Sprite::create("held.png");
    // The old texture is still held here, so its address cannot have been reused and differing
    // pointers do mean a new texture.
    EXPECT_NE(again->getTexture(), held->getTexture());
}

TEST_F(TextureCacheTest, ReloadDropsEveryDecodedPictureCachedOrNotAndUnloadThoseOfSomePaths) {
    int alive = 0;
    RefPtr<Sprite> a = spriteOf("a.png");
    RefPtr<Sprite> b = spriteOf("b.png");
    // From here b.png is reachable only through its sprite, while a.png is also in the cache; the
    // calls below must find both.
    cache().removeTexture(b->getTexture());
    a->getTexture()->setHandle(std::make_unique<FakeHandle>(&alive));
    b->getTexture()->setHandle(std::make_unique<FakeHandle>(&alive));
    // Set so that the later checks can show the flag being cleared along with the handle.
    b->getTexture()->setDecodeFailed(true);
    EXPECT_EQ(alive, 2);
    cache().unloadPictures({"c.png"});
    EXPECT_EQ(alive, 2);
    cache().unloadPictures({"b.png"});  // held by its sprite only
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(b->getTexture()->handle(), nullptr);
    EXPECT_FALSE(b->getTexture()->decodeFailed());
    b->getTexture()->setHandle(std::make_unique<FakeHandle>(&alive));
    b->getTexture()->setDecodeFailed(true);
    cache().reloadAllTextures();
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(b->getTexture()->decodeFailed());
}

TEST_F(TextureCacheTest, PicturesAskedForAheadGoToTheBackendWithoutThoseDecodedAlready) {
    fakeImage("a.png", 4, 4);
    fakeImage("b.png", 4, 4);
    fakeImage("held.png", 4, 4);
    int alive = 0;
    RefPtr<Sprite> a = Sprite::create("a.png");
    a->getTexture()->setHandle(std::make_unique<FakeHandle>(&alive, 64));
    // Decoded and out of the cache, held by its sprite only: still decoded.
    RefPtr<Sprite> held = Sprite::create("held.png");
    held->getTexture()->setHandle(std::make_unique<FakeHandle>(&alive, 64));
    cache().removeTexture(held->getTexture());
    cache().prefetch({"a.png", "b.png", "held.png", "next.png"});
    const null::NullImageSource* source = null::currentImageSource();
    ASSERT_NE(source, nullptr);
    // The order asked for is kept, and next.png is passed on although no fake picture was
    // registered for it.
    EXPECT_EQ(source->prefetched(), (std::vector<std::string>{"b.png", "next.png"}));
    cache().addPrefetch("later.png");
    cache().addPrefetch("a.png");
    cache().addPrefetch("held.png");
    EXPECT_EQ(source->prefetched(), (std::vector<std::string>{"b.png", "next.png", "later.png"}));
    // A new list replaces the old one, so an empty list clears what was asked for; addPrefetch
    // adds to it instead.
    cache().prefetch({});
    EXPECT_TRUE(source->prefetched().empty());
    // The three calls are the first list, later.png and the empty list; the two paths already
    // decoded caused none.
    EXPECT_EQ(source->prefetchCalls(), 3u);
    // Once its sprite lets it go, a picture is no longer decoded.
    held.reset();
    // The reference that create() left in the pool outlives the reset, so the sprite and its
    // texture go only with this drain.
    AutoreleasePool::drain();
    cache().addPrefetch("held.png");
    EXPECT_EQ(source->prefetched(), (std::vector<std::string>{"held.png"}));
}

TEST_F(TextureCacheTest, DecodedBytesCountEveryTextureAliveAndFallBackWhenTheyGo) {
    int alive = 0;
    RefPtr<Sprite> a = spriteOf("a.png");
    RefPtr<Sprite> b = spriteOf("b.png");
    a->getTexture()->setHandle(std::make_unique<FakeHandle>(&alive, 64));
    b->getTexture()->setHandle(std::make_unique<FakeHandle>(&alive, 100));
    cache().removeTexture(b->getTexture());  // still counted: the sprite holds it
    EXPECT_EQ(cache().decodedBytes(), 164u);
    b.reset();
    // Without the drain the pool would still hold the sprite, and its 100 bytes would stay in the
    // sum.
    AutoreleasePool::drain();
    EXPECT_EQ(cache().decodedBytes(), 64u);
    cache().reloadAllTextures();
    EXPECT_EQ(cache().decodedBytes(), 0u);
}

}  // namespace
