/*
 * Passes the text that AtomicFile::Write returns straight to the caller; a flush calls its
 * callback before returning, unless the callback is empty.
 */
#include "platform/desktop/PosixDurableStorage.h"

#include "engine/platform/AtomicFile.h"

namespace Desktop {

std::string PosixDurableStorage::Replace(const std::filesystem::path& target,
                                         std::string_view content) {
    return Engine::AtomicFile::Write(target, content);
}

void PosixDurableStorage::Flush(Flushed flushed) {
    if (flushed) flushed({});
}

}  // namespace Desktop
