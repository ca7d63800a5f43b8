#include "library/save/SaveFileReader.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/resources/JsonReader.h"
#include "library/save/SaveFormatError.h"

namespace TorvaneCommon::SaveSystem {

namespace {

// Builds the document from the parser's events. Members are appended in file order without the
// ordered map's own search for an existing name, which would make reading a large map
// quadratic; repeated names are caught here instead, so that one of them is never dropped
// silently.
class TreeBuilder {
  public:
    using Json = Engine::Json;

    explicit TreeBuilder(Json& root) : root_(root) {}

    // The parser's events.
    bool null() { return Put(Json(nullptr)) != nullptr; }
    bool boolean(bool value) { return Put(Json(value)) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)) != nullptr; }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Put(Json(value)) != nullptr;
    }
    bool string(Json::string_t& value) { return Put(Json(std::move(value))) != nullptr; }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))) != nullptr; }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(Json::string_t& name) {
        if (!open_.back().names.insert(name).second) {
            duplicate_ = name;
            return false;
        }
        pendingName_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // The parser quotes the token it stopped at, which may be a text of any length.
        error_ = std::string(error.what()).substr(0, 200);
        return false;
    }

    /// The name found twice in one object, or empty.
    const std::string& Duplicate() const { return duplicate_; }
    /// The parser's message, or empty.
    const std::string& Error() const { return error_; }
    /// True when the text nests deeper than allowed.
    bool TooDeep() const { return tooDeep_; }

  private:
    struct OpenContainer {
        Json* value;
        std::unordered_set<std::string> names;
    };

    // Only the innermost open container grows, so the pointers to the outer ones stay valid.
    Json* Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back().value;
        if (parent.is_array()) {
            auto& elements = parent.get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        auto& members = static_cast<Json::object_t::Container&>(parent.get_ref<Json::object_t&>());
        members.emplace_back(std::move(pendingName_), std::move(value));
        return &members.back().second;
    }
    // The records nest a few levels; a deeper text is refused before the recursive code that
    // copies, compares and writes values ever meets it.
    bool Open(Json container) {
        if (open_.size() >= SaveFileReader::MaxDepth) {
            tooDeep_ = true;
            return false;
        }
        open_.push_back({Put(std::move(container)), {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<OpenContainer> open_;
    std::string pendingName_;
    std::string duplicate_;
    std::string error_;
    bool tooDeep_ = false;
};

}  // namespace

Engine::Json SaveFileReader::Parse(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        throw SaveFormatError("the file is empty");
    }
    if (text.size() > MaxFileBytes) {
        throw SaveFormatError(fmt::format("the file is {} bytes long, more than the {} allowed",
                                          text.size(), MaxFileBytes));
    }

    Engine::Json value;
    TreeBuilder builder(value);
    if (!Engine::Json::sax_parse(text.begin(), text.end(), &builder)) {
        if (builder.TooDeep()) {
            throw SaveFormatError(fmt::format("nested deeper than {} levels", MaxDepth));
        }
        if (!builder.Duplicate().empty()) {
            throw SaveFormatError(
                fmt::format("the name {} appears twice in one object",
                            Engine::JsonReader::Describe(Engine::Json(builder.Duplicate()))));
        }
        throw SaveFormatError(fmt::format("invalid JSON: {}", builder.Error()));
    }
    return value;
}

void SaveFileReader::ExpectTypedObject(const Engine::Json& value, std::string_view typeName) {
    if (!value.is_object())
        throw SaveFormatError(fmt::format("expected an object of {}", typeName));
    if (value.empty() || value.begin().key() != "$type") {
        throw SaveFormatError(
            fmt::format("the object of {} does not start with \"$type\"", typeName));
    }
    const Engine::Json& named = value.begin().value();
    if (!named.is_string() || named.get_ref<const std::string&>() != typeName) {
        throw SaveFormatError(fmt::format("\"$type\" is {} where {} was expected",
                                          Engine::JsonReader::Describe(named), typeName));
    }
}

}  // namespace TorvaneCommon::SaveSystem
