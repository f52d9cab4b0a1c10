/*
 * Replaces files whole, either in the calling thread or through a queue drained by one writer
 * thread. replace() hands a request to perform() directly or by way of run(); perform() may first
 * set a damaged target aside, then writes, syncs and renames a temporary file, and last clears
 * leftovers of earlier writes. One mutex guards the queue, the pending bytes, the flags and the
 * failure records, and it is not held during the disk work itself, so callers can queue and query
 * meanwhile. Failures are kept for the caller to collect, since a queued write has nobody to
 * return them to.
 */
#include "platform/FileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/FileUtils.h"

namespace platform {

// A 32-bit glibc build without large-file support lists no directory on a 64-bit kernel (readdir
// fails with EOVERFLOW on a 64-bit inode number or offset), and stale temporary files would stay: the
// build passes _FILE_OFFSET_BITS=64 to every target.
static_assert(sizeof(off_t) == 8, "build with -D_FILE_OFFSET_BITS=64");

namespace {

constexpr const char* kTemporaryMark = ".tmp.";
constexpr int kNameAttempts = 100;

// "a/b.dat" gives "a", "/b.dat" gives "/", and a bare "b.dat" gives ".", so the result can be
// opened as a directory.
std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string reasonOf(int error) {
    return std::strerror(error);
}

// Makes a finished rename durable. Some file systems refuse to sync a directory; the file itself is
// in place then, so that is not a failure of the write.
void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Leaves errno set on failure for the caller to report. A short write is normal: the loop goes on
// with the rest.
bool writeAll(int fd, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that returns 0 sets no errno, so one is supplied; otherwise the loop could spin
        // or the caller would report a stale reason.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

FileWriter::~FileWriter() {
    stop();
}

bool FileWriter::replace(Request request) {
    std::unique_lock lock(mutex_);
    if (halted_) return false;
    if (!thread_.joinable()) {
        // perform() locks the mutex itself, and it is not recursive, so it must be free here.
        lock.unlock();
        return perform(request);
    }
    const unsigned long sequence = ++nextSequence_;
    // The bytes are copied before the next line moves the request away. A second write to the same
    // path overwrites the entry, so readers get the newest bytes.
    pending_[request.path] = {sequence, request.bytes};
    queue_.push_back({sequence, std::move(request)});
    wake_.notify_all();
    return true;
}

void FileWriter::start() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) return;
    stopping_ = false;
    thread_ = std::thread(&FileWriter::run, this);
}

void FileWriter::stop() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        stopping_ = true;
        wake_.notify_all();
    }
    // Joined without the mutex, because run() needs it to finish the remaining jobs.
    thread_.join();
    std::lock_guard lock(mutex_);
    thread_ = std::thread();
    stopping_ = false;
}

bool FileWriter::threaded() const {
    std::lock_guard lock(mutex_);
    return thread_.joinable();
}

void FileWriter::flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: run() takes a job off the queue before performing it, and
    // busy_ covers that gap. Calling this from a beforeRename on the writer thread would wait
    // forever.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::optional<std::vector<unsigned char>> FileWriter::pendingBytes(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = pending_.find(path);
    if (it == pending_.end()) return std::nullopt;
    return it->second.bytes;
}

std::optional<WriteFailure> FileWriter::takeFailure() {
    std::lock_guard lock(mutex_);
    std::optional<WriteFailure> failure = std::move(untaken_);
    // A moved-from optional still holds a value; without the reset, noteFailure() would never
    // record another failure.
    untaken_.reset();
    return failure;
}

unsigned long FileWriter::failureCount() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

void FileWriter::noteFailure(const std::string& path, const std::string& reason) {
    std::lock_guard lock(mutex_);
    ++failures_;
    if (!untaken_) untaken_ = WriteFailure{path, reason};
}

std::optional<WriteFailure> FileWriter::takeCleanupFailure() {
    std::lock_guard lock(mutex_);
    std::optional<WriteFailure> failure = std::move(untakenCleanup_);
    untakenCleanup_.reset();
    return failure;
}

bool FileWriter::halted() const {
    std::lock_guard lock(mutex_);
    return halted_;
}

void FileWriter::reset() {
    // Must come before the lock, as flush() takes the same mutex.
    flush();
    std::lock_guard lock(mutex_);
    halted_ = false;
    previousWritten_ = true;
    failures_ = 0;
    untaken_.reset();
    untakenCleanup_.reset();
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and every write asked for is done
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        perform(job.request);
        lock.lock();
        busy_ = false;
        auto it = pending_.find(job.request.path);
        // The entry goes only if it belongs to this job. With writes 1 and 2 queued for one path,
        // finishing 1 finds sequence 2 and leaves the entry for write 2.
        if (it != pending_.end() && it->second.sequence == job.sequence) pending_.erase(it);
        if (halted_) {
            // A killed process writes nothing more.
            queue_.clear();
            pending_.clear();
        }
        idle_.notify_all();
    }
}

bool FileWriter::perform(const Request& request) {
    {
        std::lock_guard lock(mutex_);
        // previousWritten_ stays false here, so a chain of dependent writes is skipped entirely. A
        // skip is not counted as a failure.
        if (request.onlyAfterPrevious && !previousWritten_) return false;
    }
    bool halt = false;
    bool written = request.keepAsideBelow == 0 || keepAside(request.path, request.keepAsideBelow);
    if (written) written = writeWhole(request.path, request.bytes, request.beforeRename, &halt);
    if (written) removeStaleTemporaries(request.path);
    std::lock_guard lock(mutex_);
    previousWritten_ = written;
    if (halt) halted_ = true;
    return written;
}

// With `below` at 100, a 40-byte file is copied aside and a file of 100 bytes or more is left
// alone; reading stops at 100 bytes, which is enough to tell. True means the target may be
// replaced.
bool FileWriter::keepAside(const std::string& path, std::size_t below) {
    struct stat st {};
    // lstat looks at a link itself, so a link to nothing still counts as something to keep.
    if (::lstat(path.c_str(), &st) != 0) return true;  // nothing there to keep
    const auto bytes = FileUtils::readRegularFile(path, below);
    if (bytes && bytes->size() >= below) return true;  // a whole file
    const std::string aside = path + ".damaged";
    // A copy, not a move: the target keeps its name until the new file is renamed over it.
    if (bytes) return writeWhole(aside, *bytes, nullptr, nullptr);
    // Not a file that can be read (a directory, a FIFO, a socket, a device, a link to nothing, no
    // permission): it is moved aside as it is.
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        noteFailure(path, "cannot move it aside to " + aside + ": " + reasonOf(errno));
        return false;
    }
    syncDirectory(directoryOf(path));
    return true;
}

bool FileWriter::writeWhole(const std::string& path, const std::vector<unsigned char>& bytes,
                            const std::function<bool(const std::string&)>& beforeRename, bool* halt) {
    // For "save.dat" in process 1234 with counter 7 the name is "save.dat.tmp.1234.7", the form
    // removeStaleTemporaries() parses. Being in the same directory keeps the rename within one
    // file system.
    const std::string prefix = path + kTemporaryMark + std::to_string(::getpid()) + ".";
    std::string tempPath;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        unsigned long number;
        {
            std::lock_guard lock(mutex_);
            number = nextTemporary_++;
        }
        tempPath = prefix + std::to_string(number);
        // Never through a name that is already there, whatever it is (a stale directory, a link).
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        // Only a taken name is worth another number; other errors end the attempts, with errno
        // kept for the message.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        noteFailure(path, "cannot create a temporary file beside it: " + reasonOf(errno));
        return false;
    }
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    // Saved at once, because the close and unlink below may change errno.
    int error = ok ? 0 : errno;
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        noteFailure(path, reasonOf(error));
        return false;
    }
    // The temporary file is left in place and no failure is noted, unlike the error paths around
    // it.
    if (beforeRename && !beforeRename(tempPath)) {
        if (halt) *halt = true;
        return false;
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(tempPath.c_str());
        noteFailure(path, "cannot replace it: " + reasonOf(error));
        return false;
    }
    syncDirectory(directoryOf(path));
    return true;
}

void FileWriter::removeStaleTemporaries(const std::string& path) {
    // Temporary files of `path` left by a write that never finished: this process's (its writes run
    // one at a time, and this one is done) and those of processes that no longer run.
    const std::string dir = directoryOf(path);
    const std::string mark = baseNameOf(path) + kTemporaryMark;
    const pid_t self = ::getpid();
    const auto cannotList = [&](int error) {
        std::lock_guard lock(mutex_);
        if (!untakenCleanup_)
            untakenCleanup_ =
                WriteFailure{dir, "cannot list it to remove stale temporary files: " + reasonOf(error)};
    };
    DIR* listing = ::opendir(dir.c_str());
    if (!listing) {
        cannotList(errno);
        return;
    }
    for (;;) {
        // readdir tells its end from a failure only through errno.
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry) {
            if (errno != 0) cannotList(errno);
            break;
        }
        const std::string name = entry->d_name;
        if (name.compare(0, mark.size(), mark) != 0) continue;
        const std::string rest = name.substr(mark.size());
        const auto dot = rest.find('.');
        // After the mark, "1234.7" passes as process and counter; "1234", "1234.7.x" and "a.7" are
        // not names writeWhole() makes and are left alone.
        if (dot == std::string::npos || !allDigits(rest.substr(0, dot)) || !allDigits(rest.substr(dot + 1)))
            continue;
        const long owner = std::strtol(rest.substr(0, dot).c_str(), nullptr, 10);
        // kill() treats zero and negative ids as process groups, and a larger value would not
        // survive the cast to pid_t.
        if (owner <= 0 || owner > std::numeric_limits<pid_t>::max()) continue;
        // Signal 0 only tests for existence. Just ESRCH proves the process gone; a permission
        // error means it is running under another user, so its file stays.
        const bool gone = owner != self && ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH;
        if (owner != self && !gone) continue;
        const std::string stale = dir + "/" + name;
        struct stat st {};
        // Only regular files are removed; a directory or link that happens to carry such a name
        // stays.
        if (::lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(stale.c_str());
    }
    ::closedir(listing);
}

}  // namespace platform
