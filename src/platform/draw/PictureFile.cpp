/*
 * Loads picture files whole into memory and shortens full paths to asset-relative ones.
 */
#include "platform/draw/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "platform/FileUtils.h"
#include "platform/ImageHeader.h"

namespace platform::draw {

bool readPictureFile(const std::string& file, std::vector<unsigned char>& bytes) {
    bytes.clear();
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; the type is checked
    // afterwards on the open descriptor, so it describes the very file that is read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
                std::uint64_t(st.st_size) <= kMaxImageFileBytes;
    if (read) {
        bytes.resize(std::size_t(st.st_size));
        std::size_t done = 0;
        while (read && done < bytes.size()) {
            // pread may return fewer bytes than asked, hence the loop. Zero means the file shrank
            // after fstat, and counts as failure.
            const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, off_t(done));
            if (got <= 0)
                read = false;
            else
                done += std::size_t(got);
        }
    }
    ::close(fd);
    if (!read) bytes.clear();
    return read;
}

std::vector<std::string> assetPaths(std::vector<std::string> files) {
    const std::string root = FileUtils::getInstance().fullPathForAsset("");
    // The strict size test leaves a path equal to the root unchanged instead of emptying it.
    for (std::string& file : files)
        if (file.size() > root.size() && file.compare(0, root.size(), root) == 0) file.erase(0, root.size());
    return files;
}

}  // namespace platform::draw
