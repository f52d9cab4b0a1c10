#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/ImageDecoder.h"

namespace platform::sdl {

// Decodes pictures ahead on a worker thread: the files the game says it will draw next are decoded
// while it is still showing something else (a fade), and the renderer takes the pixels when it
// draws them first. A picture not decoded yet when it is wanted is decoded there and then (or, when
// the worker is on it, the renderer waits for that decode), so what is drawn never changes, only
// when the work is done. A file that failed to decode is not tried again. Files are full paths.
// Pictures come resampled to the scale the renderer draws them at (setScale), on the worker too.
class ImageLoader {
  public:
    // Decoded pictures waiting to be drawn are held up to this many bytes (thirteen full-screen
    // pictures of the scale-2 pack); past it the worker waits until the renderer takes some, so a
    // long list streams, a few pictures ahead of the drawing. The budget counts the bytes held, of
    // pictures resampled larger too (six full-screen pictures at 960 x 720), to bound the memory.
    static constexpr std::size_t kDefaultBudget = std::size_t(16) << 20;

    explicit ImageLoader(std::size_t budget = kDefaultBudget);
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // The pictures wanted next, in the order they should be decoded. Replaces the earlier list:
    // pictures of it not decoded yet are no longer decoded ahead, decoded ones not drawn are dropped.
    void prefetch(const std::vector<std::string>& files);
    // Adds one picture to the list.
    void addPrefetch(const std::string& file);
    // The pixels of a file, decoded ahead or now, resampled to the scale; empty when it cannot be
    // decoded.
    DecodedImage take(const std::string& file);
    // Pixels a picture pixel that decoded pictures are resampled to (PixelScaler::resample);
    // 1 (their own size) until set. Pictures decoded ahead at another scale are decoded again.
    void setScale(PictureScale scale);
    PictureScale scale() const;

    // Bytes of the pictures decoded ahead and not taken yet.
    std::size_t readyBytes() const;
    // Pictures the worker has decoded since creation.
    unsigned long decodedAhead() const;
    // Pictures decoded by take() itself since creation: wanted before they were decoded ahead.
    unsigned long decodedWhenTaken() const;
    // Waits until the worker has nothing left it may do (for tests and benchmarks).
    void waitIdle();

  private:
    enum class State { Queued, Decoding, Ready, Failed };
    struct Entry {
        State state = State::Queued;
        DecodedImage image;
    };

    void add(const std::string& file);
    DecodedImage decodeNow(const std::string& file, PictureScale scale);
    void work();
    bool workAvailable() const;

    const std::size_t budget_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    std::map<std::string, Entry> entries_;
    std::set<std::string> failed_;
    std::size_t readyBytes_ = 0;
    PictureScale scale_;
    unsigned long decodedAhead_ = 0;
    unsigned long decodedWhenTaken_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform::sdl
