#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "audio/SFX.h"
#include "audio/SoundFiles.h"
#include "musicom/Musicom.h"
#include "support/EngineFixture.h"

namespace {

struct RingCase {
    const char* word;
    const char* ring;  // the whole ring, its length the ring's
    bool found;
};

class RingSearchTest : public ::testing::TestWithParam<RingCase> {};

TEST_P(RingSearchTest, FindsTheWordAnywhereInTheRing) {
    const RingCase& c = GetParam();
    EXPECT_EQ(Musicom::checkIfValid(c.word, c.ring, int(std::strlen(c.ring))), c.found)
        << c.word << " in " << c.ring;
}

INSTANTIATE_TEST_SUITE_P(
    Rings, RingSearchTest,
    ::testing::Values(RingCase{"hello", "lo00000000000hel", true},   // across the end, from position 13
                      RingCase{"hello", "00hello000000000", true},   // in the middle, not the latest taps
                      RingCase{"hello", "hhehelhello000000", true},  // false starts before it are passed over
                      RingCase{"hello", "0000000000000000", false},  // a fresh ring
                      RingCase{"hello", "hell0hell0hell0h", false},  // never complete
                      RingCase{"hello", "elloh00000000000",
                               false},  // its letters, not in order around the ring
                      RingCase{"greattarant", "tarant00000great", true},   // the cocoons' word around the end
                      RingCase{"greattarant", "greattaran000000", false},  // one letter short
                      RingCase{"", "0000000000000000", false},             // an empty word
                      RingCase{"i am", "i am000000000000", true},  // a space is a letter like any other here
                      RingCase{"i am", "ixam000000000000", false}));

TEST(RingSearch, ReadsOnlyTheGivenLength) {
    // The letters after the ring's length are not the ring's: "hello" wraps to the ring's start.
    const char ring[] = "lo0hel|hello";
    EXPECT_TRUE(Musicom::checkIfValid("hello", ring, 6));
    EXPECT_FALSE(Musicom::checkIfValid("hello", "0hello", 0));
    EXPECT_FALSE(Musicom::checkIfValid("hello", nullptr, 16));
}

class LetterSoundTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SFX::resetState();
    }
    void TearDown() override {
        SFX::resetState();
        EngineTest::TearDown();
    }
    static std::vector<std::string> played() {
        std::vector<std::string> paths;
        for (const auto& call : audio()->log())
            if (call.op == "effect") paths.push_back(call.path);
        return paths;
    }
};

TEST_F(LetterSoundTest, PlaysTheLetterSoundWithoutAnInstance) {
    Musicom::playLetterSound('h');
    Musicom::playLetterSound('{');
    Musicom::playLetterSound(' ');
    EXPECT_EQ(played(),
              (std::vector<std::string>{sound_files::letterPath('h'), sound_files::letterPath('{')}));
    SFX::setSFX(false);
    audio()->clearLog();
    Musicom::playLetterSound('a');
    EXPECT_TRUE(played().empty());
}

}  // namespace
