// The state keys of the screen creatures: each row of the creature table writes its own.
#include <string>

#include "drive/KeyGroups.h"
#include "world/Game.h"
#include "world/KeyWriter.h"

namespace {

// The keys a row writes, appended to the runner's table: numbers read -1 out of play, text "none".
class TableWriter final : public KeyWriter {
  public:
    explicit TableWriter(std::vector<StateKey>& rows) : rows_(rows) {}

    void flag(const char* name, const char* help, bool (*read)(const Game&)) override {
        rows_.push_back({name, true, help, [read](const InputSink&) {
                             return fromPlay([read](const Game& g) { return read(g) ? 1L : 0L; });
                         }});
    }
    void count(const char* name, const char* help, long (*read)(const Game&)) override {
        rows_.push_back({name, true, help, [read](const InputSink&) { return fromPlay(read); }});
    }
    void amount(const char* name, const char* help, float (*read)(const Game&)) override {
        rows_.push_back({name, true, help, [read](const InputSink&) { return fromPlay(read); }});
    }
    void text(const char* name, const char* help, std::string (*read)(const Game&)) override {
        rows_.push_back({name, false, help, [read](const InputSink&) { return textFromPlay(read); }});
    }

  private:
    std::vector<StateKey>& rows_;
};

}  // namespace

std::vector<StateKey> withCreatureKeys(std::vector<StateKey> rows) {
    TableWriter writer(rows);
    for (const Game::ScreenCreature& creature : Game::screenCreatures())
        if (creature.keys) creature.keys(writer);
    return rows;
}
