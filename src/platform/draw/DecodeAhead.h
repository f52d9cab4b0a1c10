#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform::draw {

// Decodes pictures ahead on a worker thread: the files the game says it will draw next are decoded
// while it is still showing something else (a fade), and the renderer takes the pixels when it
// draws them first. A picture not decoded yet when it is wanted is decoded there and then (or, when
// the worker is on it, the renderer waits for that decode), so what is drawn never changes, only
// when the work is done. A file that failed to decode is not tried again. Files are full paths.
// Image is a backend's decoded picture: movable, empty (false) when the file could not be decoded,
// with bytes() the memory it holds. Setting is what else a decode depends on (the SDL backend's
// resampling scale): a picture decoded ahead under another setting than the one in force when it
// is taken is decoded again.
struct NoSetting {
    bool operator==(const NoSetting&) const = default;
};

template <class Image, class Setting = NoSetting>
class DecodeAhead {
  public:
    using Decode = std::function<Image(const std::string& file, const Setting& setting)>;

    // Decoded pictures waiting to be drawn are held up to `budget` bytes; past it the worker waits
    // until the renderer takes some, so a long list streams, a few pictures ahead of the drawing.
    // `workerDone`, when given, runs on the worker thread as it ends.
    DecodeAhead(Decode decode, std::size_t budget, std::function<void()> workerDone = nullptr)
        : decode_(std::move(decode)), workerDone_(std::move(workerDone)), budget_(budget) {}
    ~DecodeAhead() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (worker_.joinable()) worker_.join();
    }
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // The pictures wanted next, in the order they should be decoded. Replaces the earlier list:
    // pictures of it not decoded yet are no longer decoded ahead, decoded ones not drawn are dropped.
    void prefetch(const std::vector<std::string>& files) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const std::set<std::string> wanted(files.begin(), files.end());
            queue_.clear();
            for (auto it = entries_.begin(); it != entries_.end();) {
                const State state = it->second.state;
                const bool drop =
                    state == State::Queued || (state == State::Ready && !wanted.count(it->first));
                if (!drop) {
                    ++it;
                    continue;
                }
                readyBytes_ -= it->second.image.bytes();
                it = entries_.erase(it);
            }
            for (const std::string& file : files) add(file);
            startWorker();
        }
        changed_.notify_all();
    }

    // Adds one picture to the list.
    void addPrefetch(const std::string& file) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            add(file);
            startWorker();
        }
        changed_.notify_all();
    }

    // The setting decodes are made with from now on (Setting{} until set).
    void setSetting(const Setting& setting) {
        std::lock_guard<std::mutex> lock(mutex_);
        setting_ = setting;
    }
    Setting setting() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return setting_;
    }

    // The pixels of a file, decoded ahead or now under the current setting; empty when it cannot be
    // decoded.
    Image take(const std::string& file) {
        Setting setting;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            setting = setting_;
            auto it = entries_.find(file);
            if (it != entries_.end() && it->second.state == State::Decoding) {
                changed_.wait(lock, [&] {
                    auto now = entries_.find(file);
                    return now == entries_.end() || now->second.state != State::Decoding;
                });
                it = entries_.find(file);
            }
            if (failed_.count(file)) return {};
            if (it != entries_.end()) {
                Image image;
                const bool current = it->second.made == setting;
                if (it->second.state == State::Ready) {
                    image = std::move(it->second.image);
                    readyBytes_ -= image.bytes();
                } else {
                    queue_.erase(std::find(queue_.begin(), queue_.end(), file));
                }
                entries_.erase(it);
                if (image) {
                    lock.unlock();
                    changed_.notify_all();  // room in the budget again
                    if (current) return image;
                    image = {};  // made under a setting no longer in force
                }
            }
        }
        Image image = decode_(file, setting);
        std::lock_guard<std::mutex> lock(mutex_);
        ++decodedWhenTaken_;
        if (!image) failed_.insert(file);
        return image;
    }

    // Bytes of the pictures decoded ahead and not taken yet.
    std::size_t readyBytes() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return readyBytes_;
    }
    // Pictures the worker has decoded since creation.
    unsigned long decodedAhead() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return decodedAhead_;
    }
    // Pictures decoded by take() itself since creation: wanted before they were decoded ahead.
    unsigned long decodedWhenTaken() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return decodedWhenTaken_;
    }
    // Waits until the worker has nothing left it may do (for tests and benchmarks).
    void waitIdle() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] {
            if (workAvailable()) return false;
            return std::none_of(entries_.begin(), entries_.end(),
                                [](const auto& entry) { return entry.second.state == State::Decoding; });
        });
    }

  private:
    enum class State { Queued, Decoding, Ready, Failed };
    struct Entry {
        State state = State::Queued;
        Image image;
        Setting made;  // the setting the image was decoded with
    };

    void add(const std::string& file) {
        if (failed_.count(file) || entries_.count(file)) return;
        entries_[file].state = State::Queued;
        queue_.push_back(file);
    }
    void startWorker() {
        if (!worker_.joinable() && !queue_.empty()) worker_ = std::thread(&DecodeAhead::work, this);
    }
    bool workAvailable() const { return !queue_.empty() && readyBytes_ < budget_; }

    void work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return stopping_ || workAvailable(); });
            if (stopping_) {
                if (workerDone_) workerDone_();
                return;
            }
            const std::string file = queue_.front();
            queue_.pop_front();
            entries_[file].state = State::Decoding;
            const Setting setting = setting_;
            lock.unlock();
            Image image = decode_(file, setting);
            lock.lock();
            // A decoding entry stays until it is done: neither a new list nor a draw removes it.
            auto it = entries_.find(file);
            if (!image) {
                failed_.insert(file);
                entries_.erase(it);
            } else {
                readyBytes_ += image.bytes();
                it->second.image = std::move(image);
                it->second.made = setting;
                it->second.state = State::Ready;
                ++decodedAhead_;
            }
            changed_.notify_all();
        }
    }

    const Decode decode_;
    const std::function<void()> workerDone_;
    const std::size_t budget_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    std::map<std::string, Entry> entries_;
    std::set<std::string> failed_;
    std::size_t readyBytes_ = 0;
    Setting setting_{};
    unsigned long decodedAhead_ = 0;
    unsigned long decodedWhenTaken_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform::draw
