#include "platform/sdl/ImageLoader.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/PixelScaler.h"

namespace platform::sdl {

ImageLoader::ImageLoader(std::size_t budget) : budget_(budget) {
    ImageDecoder::init();
}

ImageLoader::~ImageLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ImageLoader::add(const std::string& file) {
    if (failed_.count(file) || entries_.count(file)) return;
    entries_[file].state = State::Queued;
    queue_.push_back(file);
}

void ImageLoader::prefetch(const std::vector<std::string>& files) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::set<std::string> wanted(files.begin(), files.end());
        queue_.clear();
        for (auto it = entries_.begin(); it != entries_.end();) {
            const State state = it->second.state;
            const bool drop = state == State::Queued || (state == State::Ready && !wanted.count(it->first));
            if (!drop) {
                ++it;
                continue;
            }
            readyBytes_ -= it->second.image.bytes();
            it = entries_.erase(it);
        }
        for (const std::string& file : files) add(file);
        if (!worker_.joinable() && !queue_.empty()) worker_ = std::thread(&ImageLoader::work, this);
    }
    changed_.notify_all();
}

void ImageLoader::addPrefetch(const std::string& file) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        add(file);
        if (!worker_.joinable() && !queue_.empty()) worker_ = std::thread(&ImageLoader::work, this);
    }
    changed_.notify_all();
}

void ImageLoader::setScale(PictureScale scale) {
    std::lock_guard<std::mutex> lock(mutex_);
    scale_ = scale;
}

PictureScale ImageLoader::scale() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scale_;
}

DecodedImage ImageLoader::decodeNow(const std::string& file, PictureScale scale) {
    DecodedImage image = ImageDecoder::decodeFile(file);
    if (image && !(scale == PictureScale{})) image = PixelScaler::resample(std::move(image), scale);
    return image;
}

DecodedImage ImageLoader::take(const std::string& file) {
    PictureScale scale;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        scale = scale_;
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
            DecodedImage image;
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
                if (image.scale == scale) return image;
                image = {};  // made for a scale no longer drawn
            }
        }
    }
    DecodedImage image = decodeNow(file, scale);
    std::lock_guard<std::mutex> lock(mutex_);
    ++decodedWhenTaken_;
    if (!image) failed_.insert(file);
    return image;
}

std::size_t ImageLoader::readyBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return readyBytes_;
}

unsigned long ImageLoader::decodedAhead() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return decodedAhead_;
}

unsigned long ImageLoader::decodedWhenTaken() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return decodedWhenTaken_;
}

bool ImageLoader::workAvailable() const {
    return !queue_.empty() && readyBytes_ < budget_;
}

void ImageLoader::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] {
        if (workAvailable()) return false;
        return std::none_of(entries_.begin(), entries_.end(),
                            [](const auto& entry) { return entry.second.state == State::Decoding; });
    });
}

void ImageLoader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || workAvailable(); });
        if (stopping_) {
            // The decoders' error messages live in SDL's per-thread storage, which SDL frees by
            // itself only for threads it started.
            SDL_TLSCleanup();
            return;
        }
        const std::string file = queue_.front();
        queue_.pop_front();
        entries_[file].state = State::Decoding;
        const PictureScale scale = scale_;
        lock.unlock();
        DecodedImage image = decodeNow(file, scale);
        lock.lock();
        // A decoding entry stays until it is done: neither a new list nor a draw removes it.
        auto it = entries_.find(file);
        if (!image) {
            failed_.insert(file);
            entries_.erase(it);
        } else {
            readyBytes_ += image.bytes();
            it->second.image = std::move(image);
            it->second.state = State::Ready;
            ++decodedAhead_;
        }
        changed_.notify_all();
    }
}

}  // namespace platform::sdl
