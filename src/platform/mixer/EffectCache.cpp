/*
 * Keeps entries_ in order of use and index_ pointing into it, so a lookup, a move to the front and
 * a drop from the back need no search of the list.
 */
#include "platform/mixer/EffectCache.h"

namespace platform::mixer {

namespace {
// Broken files weigh nothing, so only the entry count bounds them.
std::size_t clipBytes(const std::shared_ptr<const PcmClip>& clip) {
    return clip ? clip->bytes() : 0;
}
}  // namespace

bool EffectCache::find(const std::string& file, std::shared_ptr<const PcmClip>& clip) {
    const auto it = index_.find(file);
    if (it == index_.end()) return false;
    // Splicing moves the node without copying it, so the iterator in index_ stays valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    clip = it->second->clip;
    return true;
}

void EffectCache::put(const std::string& file, std::shared_ptr<const PcmClip> clip) {
    const auto known = index_.find(file);
    if (known != index_.end()) {
        bytes_ -= clipBytes(known->second->clip);
        entries_.erase(known->second);
        index_.erase(known);
    }
    bytes_ += clipBytes(clip);
    entries_.push_front({file, std::move(clip)});
    index_[file] = entries_.begin();
    // The newest entry always stays, even alone above the bound (the decoder refuses larger clips).
    while (entries_.size() > 1 && (bytes_ > maxBytes_ || entries_.size() > MAX_ENTRIES)) {
        bytes_ -= clipBytes(entries_.back().clip);
        // The key is read from the entry itself, so this must come before pop_back.
        index_.erase(entries_.back().file);
        entries_.pop_back();
    }
}

void EffectCache::clear() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace platform::mixer
