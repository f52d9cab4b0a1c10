#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "drive/StateKeys.h"
#include "world/Game.h"
#include "world/KeyWriter.h"

namespace {

// The keys the creature rows write, in the rows' order.
class KeyList final : public KeyWriter {
  public:
    struct Key {
        std::string name;
        bool numeric;
        std::string help;
    };
    void flag(const char* name, const char* help, bool (*)(const Game&)) override { add(name, true, help); }
    void count(const char* name, const char* help, long (*)(const Game&)) override { add(name, true, help); }
    void amount(const char* name, const char* help, float (*)(const Game&)) override {
        add(name, true, help);
    }
    void text(const char* name, const char* help, std::string (*)(const Game&)) override {
        add(name, false, help);
    }
    std::vector<Key> keys;

  private:
    void add(const char* name, bool numeric, const char* help) { keys.push_back({name, numeric, help}); }
};

using CreatureKeysTest = ShellTest;

}  // namespace

// A creature's keys are its row's: the runner lists them together, in the table's order, as numbers
// or text as the row wrote them, and out of play they read -1 or "none".
TEST_F(CreatureKeysTest, TheRunnerListsEveryRowsKeysInTableOrderAndReadsThemOnlyInPlay) {
    KeyList written;
    for (const Game::ScreenCreature& creature : Game::screenCreatures())
        if (creature.keys) creature.keys(written);
    ASSERT_FALSE(written.keys.empty());

    const std::vector<StateKey>& table = stateKeys();
    size_t at = 0;
    while (at < table.size() && table[at].name != written.keys[0].name) ++at;
    ASSERT_LE(at + written.keys.size(), table.size());
    start();
    for (const KeyList::Key& key : written.keys) {
        const StateKey& row = table[at++];
        EXPECT_EQ(row.name, key.name);
        EXPECT_EQ(row.numeric, key.numeric) << key.name;
        EXPECT_EQ(row.help, key.help) << key.name;
        EXPECT_EQ(row.read(*game), key.numeric ? "-1" : "none") << key.name;
    }
}
