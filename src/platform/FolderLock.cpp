#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The process id the holder wrote into the lock file, as text; empty when there is none.
std::string holderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return "";
    std::string id(text, static_cast<std::size_t>(n));
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    for (char c : id)
        if (c < '0' || c > '9') return "";
    return id;
}

}  // namespace

FolderLock::~FolderLock() {
    release();
}

bool FolderLock::acquire(const std::string& dir, std::string* error) {
    release();
    std::string path = dir.empty() ? std::string("./") : dir;
    if (path.back() != '/') path += '/';
    path += FILE_NAME;
    // Non-blocking: a FIFO or a device in its place must not hold the game up.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) {
        if (error) *error = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = "cannot lock " + path + ": not a regular file";
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        if (error) {
            if (cause == EWOULDBLOCK) {
                const std::string holder = holderOf(fd);
                *error = dir + " is in use by another running game" +
                         (holder.empty() ? std::string() : " (process " + holder + ")");
            } else {
                *error = "cannot lock " + path + ": " + std::strerror(cause);
            }
        }
        ::close(fd);
        return false;
    }
    // Who holds it, for the message of the next one that tries.
    const std::string id = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        const ssize_t written = ::pwrite(fd, id.data(), id.size(), 0);
        (void)written;
    }
    fd_ = fd;
    return true;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the last descriptor lets the lock go
    fd_ = -1;
}

}  // namespace platform
