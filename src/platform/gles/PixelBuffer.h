#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::gles {

// The bytes of one decoded picture. A picture's worth (256 KiB and more) is mapped from the system
// on its own, so that letting it go gives the memory back at once: out of the heap, the pictures of
// a screen, decoded and uploaded one after another, would leave it fragmented and the process
// holding their size long after.
class PixelBuffer {
  public:
    PixelBuffer() = default;
    ~PixelBuffer() { release(); }
    PixelBuffer(PixelBuffer&& other) noexcept
        : data_(other.data_), size_(other.size_), mapped_(other.mapped_) {
        other.data_ = nullptr;
        other.size_ = 0;
    }
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    // Replaces the bytes with `size` new ones (uninitialised); false when there is no memory.
    bool allocate(std::size_t size);
    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

  private:
    void release();

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace platform::gles
