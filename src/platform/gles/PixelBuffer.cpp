/*
 * Holds picture bytes either from malloc or in a mapping of their own, and remembers which in
 * mapped_ so that release gives them back the matching way.
 */
#include "platform/gles/PixelBuffer.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform::gles {

namespace {
// A 256 by 256 RGBA picture is 262144 bytes and is mapped; 255 by 255 comes from malloc.
constexpr std::size_t kMappedFrom = 256 * 1024;
}  // namespace

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    if (this != &other) {
        release();
        data_ = other.data_;
        size_ = other.size_;
        mapped_ = other.mapped_;
        other.data_ = nullptr;
        other.size_ = 0;
    }
    return *this;
}

bool PixelBuffer::allocate(std::size_t size) {
    // The old block goes first, so the two are not held together, and a failure below leaves the
    // buffer empty.
    release();
    if (size == 0) return true;
    if (size >= kMappedFrom) {
        void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) return false;
        data_ = static_cast<std::uint8_t*>(block);
        mapped_ = true;
    } else {
        data_ = static_cast<std::uint8_t*>(std::malloc(size));
        if (!data_) return false;
        mapped_ = false;
    }
    size_ = size;
    return true;
}

void PixelBuffer::release() {
    if (!data_) return;
    if (mapped_)
        ::munmap(data_, size_);
    else
        std::free(data_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace platform::gles
