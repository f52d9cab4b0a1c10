#include "platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

std::string FileUtils::fullPathForAsset(const std::string& path) const {
    if (assetRoot_.empty()) return path;
    if (assetRoot_.back() == '/') return assetRoot_ + path;
    return assetRoot_ + "/" + path;
}

void FileUtils::setWritablePath(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    writablePath_ = std::move(dir);
}

std::optional<std::vector<unsigned char>> FileUtils::readRegularFile(const std::string& path,
                                                                     std::size_t limit) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is then refused as not regular.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // Room for what the file holds now (and one byte to see it end), grown if it grows while read:
    // a large limit costs nothing on a small file.
    const std::size_t expected = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    std::vector<unsigned char> bytes(std::min(limit, expected + 1));
    std::size_t count = 0;
    while (count < limit) {
        if (count == bytes.size())
            bytes.resize(std::min(limit, std::max<std::size_t>(bytes.size() * 2, 4096)));
        const ssize_t n = ::read(fd, bytes.data() + count, bytes.size() - count);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        count += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(count);
    return bytes;
}

}  // namespace platform
