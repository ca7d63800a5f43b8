/*
 * Replaces a file by writing a uniquely named temporary beside it, flushing that, and renaming it
 * over the target. Steps report failure as text, with empty meaning success, and the first failure
 * skips the remaining steps up to the cleanup. RemoveLeftovers finds abandoned temporaries by the
 * same name parts that Write uses, so the two must change together.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr std::string_view TemporaryMark = ".tmp-";
constexpr std::size_t TemporaryTail = 6;  // the XXXXXX of mkostemp

// Callers pass errno as an argument, so it is read before the formatting here can change it.
std::string Describe(std::string_view step, const std::filesystem::path& path, int error) {
    return fmt::format("{} {}: {}", step, path.string(), std::strerror(error));
}

// A write may take only part of the data: if 4 of 10 bytes are accepted, the remaining 6 go into
// the next pass. Empty content succeeds at once.
std::string WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Describe("cannot write", path, errno);
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

// After the rename the directory entry itself must reach the disk, or a power cut can bring
// back the old name.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not reported, because the new content already stands under the target name by this point.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string AtomicFile::Write(const std::filesystem::path& target, std::string_view content) {
    // The temporary shares the target's folder because a rename cannot cross file systems. A bare
    // file name has no parent, so the current folder is used.
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string pattern =
        (folder / (target.filename().string() + std::string(TemporaryMark) + "XXXXXX")).string();
    // mkostemp overwrites the six X characters in place, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return Describe("cannot create a temporary file in", folder, errno);
    const std::filesystem::path temporary(name.data());

    std::string failure = WriteAll(fd, content, temporary);
    if (failure.empty() && ::fsync(fd) != 0) failure = Describe("cannot flush", temporary, errno);
    // The close runs even after a failure, but keeps the earlier failure's text.
    if (::close(fd) != 0 && failure.empty()) failure = Describe("cannot close", temporary, errno);
    if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = Describe("cannot replace", target, errno);
    }
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return failure;
    }
    SyncFolder(folder);
    return {};
}

// A write still in progress uses the same kind of name, so run this only while nothing is writing
// into the folder.
int AtomicFile::RemoveLeftovers(const std::filesystem::path& folder, std::string_view ending) {
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // For "save.json.tmp-Ab12Cd", 20 characters less 5 and 6 puts the mark at 9, and the text
        // before it, "save.json", is tested against the ending.
        const size_t mark = name.size() >= TemporaryMark.size() + TemporaryTail
                                ? name.size() - TemporaryMark.size() - TemporaryTail
                                : std::string::npos;
        if (mark == std::string::npos || name.compare(mark, TemporaryMark.size(), TemporaryMark) != 0)
            continue;
        if (!std::string_view(name).substr(0, mark).ends_with(ending)) continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored) && std::filesystem::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

}  // namespace Engine
