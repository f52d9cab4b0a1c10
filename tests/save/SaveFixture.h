#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ClassState.h"
#include "platform/FileUtils.h"
#include "save/DataArchive.h"
#include "save/GameArchive.h"
#include "save/SaveData.h"
#include "support/TempFolder.h"

using Bytes = std::vector<unsigned char>;

// Little-endian 32-bit value at `offset`.
inline void put32(Bytes& bytes, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int b = 0; b < 4; ++b) bytes[offset + b] = static_cast<unsigned char>(bits >> (8 * b));
}

// Fresh save singletons and an empty temporary writable directory for every test. The file helpers
// wait for the writes under way first, so they see the files as the saves made so far leave them.
class SaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = makeTempFolder("musicom-save");
        ASSERT_FALSE(dir.empty());
        previousWritablePath = platform::FileUtils::getInstance().getWritablePath();
        platform::FileUtils::getInstance().setWritablePath(dir);
        resetRecords();
    }
    void TearDown() override {
        writer().stop();
        resetRecords();
        platform::FileUtils::getInstance().setWritablePath(previousWritablePath);
        std::filesystem::remove_all(dir);
    }

    static platform::FileWriter& writer() { return platform::FileUtils::getInstance().writer(); }
    // Saves from now on write their files on the writer's thread.
    static void useWriterThread() { writer().start(); }

    // What a restart of the app sees: no record in memory, only the files.
    static void resetRecords() {
        writer().reset();
        ClassState::resetAll();
    }

    static DataArchive* data() { return DataArchive::sharedInstance(); }
    static GameArchive* game() { return GameArchive::sharedInstance(); }
    static SaveData* files() { return SaveData::shareData(); }

    std::filesystem::path file(const std::string& name) const { return std::filesystem::path(dir) / name; }

    std::optional<Bytes> readBytes(const std::string& name) const {
        writer().flush();
        if (!std::filesystem::is_regular_file(file(name))) return std::nullopt;
        std::ifstream in(file(name), std::ios::binary);
        if (!in) return std::nullopt;
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void writeBytes(const std::string& name, const Bytes& bytes) const {
        writer().flush();
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::set<std::string> listDir() const {
        writer().flush();
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string dir;
    std::string previousWritablePath;
};

// A flag pattern that differs from field to field and shifts with the index, so a field written at
// a wrong offset or with its elements out of order shows in the bytes.
inline bool patternFlag(std::size_t i, int seed) {
    return (i + static_cast<std::size_t>(seed)) % 3 == 0;
}

template <std::size_t N>
void fillPattern(std::array<bool, N>& flags, int seed) {
    for (std::size_t i = 0; i < N; ++i) flags[i] = patternFlag(i, seed);
}

// Distinct per field and element, with negative values to show two's complement.
inline std::int32_t patternInt(std::size_t i, int seed) {
    const std::int32_t v = 0x01020304 * seed + static_cast<std::int32_t>(i) * 0x111;
    return i % 2 ? -v : v;
}

template <std::size_t N>
void fillPattern(std::array<std::int32_t, N>& values, int seed) {
    for (std::size_t i = 0; i < N; ++i) values[i] = patternInt(i, seed);
}

// Expected bytes: `count` pattern flags (written as `trueByte`) or integers at `offset`.
inline void expectFlags(Bytes& bytes, std::size_t offset, std::size_t count, int seed,
                        unsigned char trueByte = 1) {
    for (std::size_t i = 0; i < count; ++i) bytes[offset + i] = patternFlag(i, seed) ? trueByte : 0;
}
inline void expectInts(Bytes& bytes, std::size_t offset, std::size_t count, int seed) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto bits = static_cast<std::uint32_t>(patternInt(i, seed));
        for (int b = 0; b < 4; ++b) bytes[offset + 4 * i + b] = static_cast<unsigned char>(bits >> (8 * b));
    }
}
