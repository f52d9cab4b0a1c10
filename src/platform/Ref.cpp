/*
 * Deletes objects when their count reaches zero and keeps a pool of references to drop later, one
 * for each autorelease call.
 */
#include "platform/Ref.h"

#include <vector>

namespace platform {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

void Ref::release() {
    if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) {
    pool().push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may autorelease further objects; drain until nothing is left.
    while (!pool().empty()) {
        std::vector<Ref*> batch;
        // The pool is emptied first, since a release that adds to it would otherwise grow the
        // vector being walked.
        batch.swap(pool());
        for (Ref* object : batch) object->release();
    }
}

std::size_t AutoreleasePool::pending() {
    return pool().size();
}

}  // namespace platform
