#include "platform/sdl/PixelMemory.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace platform::sdl {

namespace {

// Blocks smaller than this stay in the heap: small pictures do not weigh on it.
constexpr std::size_t kSmallest = 256 * 1024;

// Per thread, so a Scope leaves the allocations of other threads in the heap.
thread_local bool mapping = false;

struct Allocator {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> mapped;

    void* map(std::size_t size) {
        // Populated at once: SDL writes every pixel of a texture as it makes it, and taking the
        // pages' faults one by one there costs a screen change about a millisecond more.
        void* block =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block == MAP_FAILED) return nullptr;
        std::lock_guard<std::mutex> lock(mutex);
        mapped.emplace(block, size);
        return block;
    }
    // The size of a mapped block, taken out of the table; 0 for a block of the heap.
    std::size_t unmapSize(void* block) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = mapped.find(block);
        if (it == mapped.end()) return 0;
        const std::size_t size = it->second;
        mapped.erase(it);
        return size;
    }
    std::size_t sizeOf(void* block) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = mapped.find(block);
        return it == mapped.end() ? 0 : it->second;
    }
};

Allocator& allocator() {
    static Allocator* instance = new Allocator();  // lives as long as SDL may free
    return *instance;
}

void* SDLCALL allocate(std::size_t size) {
    if (mapping && size >= kSmallest)
        if (void* block = allocator().map(size)) return block;
    return allocator().malloc(size);
}

void* SDLCALL allocateZeroed(std::size_t count, std::size_t size) {
    // Dividing finds the limit as a count: with size 4 it is 65536, which makes 256 KiB.
    if (mapping && size != 0 && count >= kSmallest / size)
        if (void* block = allocator().map(count * size)) return block;  // mappings come zeroed
    return allocator().calloc(count, size);
}

void SDLCALL release(void* block) {
    if (!block) return;
    if (const std::size_t size = allocator().unmapSize(block)) {
        ::munmap(block, size);
        return;
    }
    allocator().free(block);
}

void* SDLCALL reallocate(void* block, std::size_t size) {
    const std::size_t old = block ? allocator().sizeOf(block) : 0;
    // Null and heap blocks both give 0 and stay with the earlier realloc, so a heap block is not
    // moved to a mapping as it grows.
    if (old == 0) return allocator().realloc(block, size);
    void* moved = allocate(size);
    if (!moved) return nullptr;
    std::memcpy(moved, block, old < size ? old : size);
    release(block);
    return moved;
}

}  // namespace

void PixelMemory::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        Allocator& a = allocator();
        // Fetched before the replacement, or the forwarding would call itself.
        SDL_GetMemoryFunctions(&a.malloc, &a.calloc, &a.realloc, &a.free);
        SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release);
    });
}

PixelMemory::Scope::Scope() {
    mapping = true;
}

PixelMemory::Scope::~Scope() {
    mapping = false;
}

std::size_t PixelMemory::mappedBlocks() {
    std::lock_guard<std::mutex> lock(allocator().mutex);
    return allocator().mapped.size();
}

}  // namespace platform::sdl
