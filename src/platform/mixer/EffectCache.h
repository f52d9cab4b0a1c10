#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/mixer/WavDecoder.h"

namespace platform::mixer {

// Decoded effects by file, the least recently played dropped first once their decoded bytes pass a
// bound. A file that could not be decoded is kept as a null clip, so it is not read again.
class EffectCache {
  public:
    explicit EffectCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}

    // Whether the file is known; `clip` is its sound (null for a broken file). Marks it as just used.
    bool find(const std::string& file, std::shared_ptr<const PcmClip>& clip);
    void put(const std::string& file, std::shared_ptr<const PcmClip> clip);
    void clear();
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return index_.size(); }

  private:
    struct Entry {
        std::string file;
        std::shared_ptr<const PcmClip> clip;
    };
    // The largest number of files remembered, broken ones included.
    static constexpr std::size_t MAX_ENTRIES = 256;

    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform::mixer
