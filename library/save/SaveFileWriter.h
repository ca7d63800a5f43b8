#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TorvaneCommon::SaveSystem {

/// Writes the indented JSON text of a save file: two spaces per level, ": " after names, one
/// member per line, line feeds only, no line break after the last brace. Strings escape the
/// quotation mark, the backslash, control characters, U+0085, U+2028 and U+2029 and nothing
/// else; bytes that are not valid UTF-8 become U+FFFD so that the file always reads back.
class SaveFileWriter {
  public:
    /// Opens an object, as the root value or as the value of the member just named.
    void BeginObject();
    /// Closes the innermost object.
    void EndObject();
    /// Starts a member of the innermost object; its value follows.
    void Name(std::string_view name);
    /// Writes a string value.
    void String(std::string_view value);
    /// Writes an integer value.
    void Integer(std::int64_t value);
    /// Writes true or false.
    void Boolean(bool value);
    /// Writes null, the value of an absent member.
    void Null();

    /// The text written so far.
    const std::string& Text() const { return text_; }

    /// `value` as a quoted JSON string with the save-file escapes.
    static std::string Quote(std::string_view value);

  private:
    void NewLine();

    std::string text_;
    // Members written so far in each open object, innermost last.
    std::vector<int> memberCounts_;
};

}  // namespace TorvaneCommon::SaveSystem
