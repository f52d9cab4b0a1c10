#pragma once

#include <cstddef>
#include <utility>

namespace platform {

// Intrusive reference count. A new object starts with one reference held by its creator.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++references_; }
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Hands one reference to the autorelease pool, which releases it after the current frame.
    Ref* autorelease();
    unsigned referenceCount() const { return references_; }
    // Reference-counted objects alive now, of every class: nodes, textures, actors. A long run
    // whose count keeps rising keeps objects it no longer uses.
    static std::size_t aliveCount() { return alive_; }

  protected:
    Ref() { ++alive_; }
    virtual ~Ref() { --alive_; }

  private:
    unsigned references_ = 1;
    // One thread makes and drops them (the game's); a backend's own threads make none.
    static inline std::size_t alive_ = 0;
};

// Holds one reference to a Ref for as long as it points at it.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {  // NOLINT: implicit from a raw pointer is the point of it
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { reset(); }
    // Takes over a reference the caller already holds (from a create() that returns retained).
    static RefPtr adopt(T* p) {
        RefPtr r;
        r.p_ = p;
        return r;
    }
    RefPtr& operator=(const RefPtr& o) {
        RefPtr(o).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr(std::move(o)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* p) {
        RefPtr(p).swap(*this);
        return *this;
    }
    void reset() {
        if (T* old = std::exchange(p_, nullptr)) old->release();
    }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }  // NOLINT: lets a RefPtr be passed where a raw pointer is wanted

  private:
    T* p_ = nullptr;
};

// Objects autoreleased during a frame; released when the director drains the pool after the frame.
class AutoreleasePool {
  public:
    static void add(Ref* object);
    static void drain();
    static std::size_t pending();
};

}  // namespace platform
