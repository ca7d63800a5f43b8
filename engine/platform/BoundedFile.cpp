/*
 * Reads a file in chunks and applies the byte limit twice: to the reported size first, then to the
 * running total. The checks use the open descriptor rather than the path, so replacing the file
 * after the open does not change what is read.
 */
#include "engine/platform/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace Engine {

std::string BoundedFile::Read(const std::filesystem::path& path, std::size_t maxBytes,
                              std::string& text) {
    text.clear();
    // Non-blocking, so that a pipe put in the file's place cannot hang the reader; a regular
    // file reads the same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fmt::format("cannot open it: {}", std::strerror(errno));
    struct stat facts {};
    std::string failure;
    if (::fstat(fd, &facts) != 0) {
        failure = fmt::format("cannot read it: {}", std::strerror(errno));
    } else if (!S_ISREG(facts.st_mode)) {
        failure = "it is not a regular file";
    } else if (static_cast<std::uintmax_t>(facts.st_size) > maxBytes) {
        failure = fmt::format("it is {} bytes long, more than the {} expected",
                              static_cast<std::uintmax_t>(facts.st_size), maxBytes);
    }
    char buffer[16 * 1024];
    // A failure found above skips the loop but still reaches the close below.
    while (failure.empty()) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // End of file; an empty regular file therefore succeeds with empty text.
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            failure = fmt::format("cannot read it: {}", std::strerror(errno));
            break;
        }
        // The file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
            failure = fmt::format("it is more than the {} bytes expected", maxBytes);
            break;
        }
        // Exactly maxBytes is accepted: with a limit of 20000, chunks of 16384 and 3616 bytes
        // pass, and one byte more fails.
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // Drops chunks already appended, so a failed read never hands out part of a file.
    if (!failure.empty()) text.clear();
    return failure;
}

}  // namespace Engine
