#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TorvaneCommon::SaveSystem {

/// Writes the indented JSON text of a save file: two spaces per level, ": " after names, one
/// member or array element per line (an empty array stays "[]"), line feeds only, no line break
/// after the last brace. Strings escape the quotation mark, the backslash, control characters,
/// U+0085, U+2028 and U+2029 and nothing else; bytes that are not valid UTF-8 become U+FFFD so that
/// the file always reads back.
class SaveFileWriter {
  public:
    /// Opens an object, as the root value or as the value of the member just named.
    void BeginObject();
    /// Closes the innermost object.
    void EndObject();
    /// Starts a member of the innermost object; its value follows.
    void Name(std::string_view name);
    /// Opens an array as the value of the member just named.
    void BeginArray();
    /// Closes the innermost array.
    void EndArray();
    /// Starts the next element of the innermost array; its value follows.
    void Element();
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
    struct OpenContainer {
        bool array = false;
        // Members or elements written so far.
        int count = 0;
    };

    void NewLine();
    void Open(char brace, bool array);
    void Close(char brace, bool array);
    void NextItem(bool array);

    std::string text_;
    // Open objects and arrays, innermost last.
    std::vector<OpenContainer> open_;
};

}  // namespace TorvaneCommon::SaveSystem
