/*
 * Prints report lines and copies them to a file when one is open; an empty name leaves the stream
 * closed, which Add later takes as standard output only.
 */
#include "app/balance/ReportLines.h"

#include <cstdio>
#include <stdexcept>

namespace Larkspindle {

ReportLines::ReportLines(const std::string& file) {
    if (file.empty()) return;
    file_.open(file, std::ios::binary | std::ios::trunc);
    if (!file_) throw std::runtime_error("cannot write the report file " + file);
}

void ReportLines::Add(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (file_.is_open()) {
        file_ << line << '\n';
        file_.flush();
    }
}

}  // namespace Larkspindle
