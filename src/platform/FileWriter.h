#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// A write that did not reach the disk: the file and why, in words.
struct WriteFailure {
    std::string path;
    std::string reason;
};

// Replaces files whole. The new bytes go to a temporary file beside the target, under a name no other
// write uses (the process id and a counter), are flushed to disk, and the temporary file is renamed
// over the target; the directory is flushed last. A reader, in this process or another, sees the old
// file or the new one, never a part. Writes run one after another in the order they were asked for:
// in the caller (the default), or on a writer thread once start() was called, so that no frame waits
// on a disk. Until a queued write is done, pendingBytes() gives what it will write.
class FileWriter {
  public:
    struct Request {
        std::string path;
        std::vector<unsigned char> bytes;
        // When the target cannot be read as a file of at least this many bytes, it is first kept
        // under its name followed by ".damaged": a shorter file's bytes are copied there, anything
        // else that stands there (a directory, a FIFO, a link to nothing, an unreadable file) is
        // moved there. If it cannot be kept, the target is not replaced.
        std::size_t keepAsideBelow = 0;
        // Written only when the write asked for just before it went through (a file that completes
        // the one before it); otherwise skipped, as the caller's own sequence would have stopped.
        bool onlyAfterPrevious = false;
        // Called once the temporary file is complete and on disk, before the rename. Returning false
        // stops right there, as if the process had been killed: the temporary file stays, nothing is
        // renamed, and this write and every later one are dropped until reset(). For tests.
        std::function<bool(const std::string& tempPath)> beforeRename;
    };

    FileWriter() = default;
    // Ends the writer thread after the writes already asked for.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // In the caller: writes now; true when the file was replaced. With the writer thread: queues the
    // write and returns true; a failure then shows in takeFailure() once the write has run. False at
    // once when writes are halted.
    bool replace(Request request);

    // Starts the writer thread (nothing when it runs already).
    void start();
    // Waits for every write asked for, then ends the thread; later writes run in the caller again.
    void stop();
    bool threaded() const;
    // Waits until every write asked for so far is done (at once in the caller's mode).
    void flush();

    // The bytes the last write asked for `path` will put there, while it is not done yet.
    std::optional<std::vector<unsigned char>> pendingBytes(const std::string& path) const;

    // The earliest failure not taken yet; later ones only add to failureCount() until it is taken.
    std::optional<WriteFailure> takeFailure();
    // Writes that failed since the start (or the last reset()).
    unsigned long failureCount() const;
    // Records a write that failed before it could reach the writer (no directory to write into...).
    void noteFailure(const std::string& path, const std::string& reason);

    // The earliest clean-up after a write that could not list the write's directory for stale
    // temporary files (its path is the directory), not taken yet. The write itself went through, so
    // it is no write failure: those files stay until a later clean-up lists the directory.
    std::optional<WriteFailure> takeCleanupFailure();

    // A write was stopped by its beforeRename.
    bool halted() const;
    // Waits for the writes asked for, then forgets the failures (clean-up ones too) and the halt: what
    // a restarted process sees.
    void reset();

  private:
    struct Job {
        unsigned long sequence = 0;
        Request request;
    };
    struct Pending {
        unsigned long sequence = 0;
        std::vector<unsigned char> bytes;
    };

    void run();
    // The whole replacement of one file, in the calling thread.
    bool perform(const Request& request);
    // Temporary file, write, fsync, rename, directory fsync. `halt` is set when beforeRename stops it.
    bool writeWhole(const std::string& path, const std::vector<unsigned char>& bytes,
                    const std::function<bool(const std::string&)>& beforeRename, bool* halt);
    bool keepAside(const std::string& path, std::size_t below);
    void removeStaleTemporaries(const std::string& path);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::map<std::string, Pending> pending_;
    std::thread thread_;
    unsigned long nextSequence_ = 0;
    unsigned long nextTemporary_ = 0;
    bool busy_ = false;
    bool previousWritten_ = true;
    bool stopping_ = false;
    bool halted_ = false;
    unsigned long failures_ = 0;
    std::optional<WriteFailure> untaken_;
    std::optional<WriteFailure> untakenCleanup_;
};

}  // namespace platform
