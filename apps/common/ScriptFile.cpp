/*
 * Reads a script in blocks of up to 64 KiB into a local string and hands it over only at end of
 * file, so a failed read leaves the caller's text as it was.
 */
#include "ScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool readScriptFile(const std::string& path, std::string& text, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail("a directory, not a script");
    }
    std::string bytes;
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close, which may change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            return fail(why);
        }
        if (n == 0) break;
        // Checked block by block, since a pipe has no size to ask for beforehand. Exactly 64 MiB
        // still passes; one byte more fails.
        if (bytes.size() + std::size_t(n) > MAX_SCRIPT_BYTES) {
            ::close(fd);
            return fail("larger than " + std::to_string(MAX_SCRIPT_BYTES >> 20) + " MiB");
        }
        bytes.append(block, std::size_t(n));
    }
    ::close(fd);
    text = std::move(bytes);
    return true;
}
