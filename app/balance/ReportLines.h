#pragma once
#include <fstream>
#include <string>

namespace Larkspindle {

/// Where a balancing report goes: each line to standard output as it comes, and to the report
/// file when one is named, flushed line by line so that a run cut short keeps what it had.
class ReportLines {
  public:
    /// Opens (and empties) `file`, unless it is empty; throws when it cannot be written.
    explicit ReportLines(const std::string& file);
    /// Writes one line (given without its line break).
    void Add(const std::string& line);

  private:
    std::ofstream file_;
};

}  // namespace Larkspindle
