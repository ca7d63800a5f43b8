/*
 * Holds the readers that need no template parameter: numbers, texts and colours. Each checks the
 * JSON type before converting, so a mistake surfaces as a ResourceError instead of an exception
 * from the JSON library.
 */
#include "engine/resources/FieldCodec.h"

namespace Engine {

namespace Detail {

// The loader that reads the field adds the file, type and field names in front.
void ThrowFieldError(const LoadContext&, const std::string& what) { throw ResourceError(what); }

// Whole numbers pass too, so 1 and 1.0 read alike.
float ReadFloat(const Json& value, const LoadContext& context) {
    if (!value.is_number()) ThrowFieldError(context, "expected a number");
    return value.get<float>();
}

}  // namespace Detail

void FieldCodec<std::string>::Read(const Json& value, std::string& out, LoadContext& context) {
    if (!value.is_string()) Detail::ThrowFieldError(context, "expected a text");
    out = value.get<std::string>();
}

void FieldCodec<Color>::Read(const Json& value, Color& out, LoadContext& context) {
    if (value.is_string()) {
        if (!Color::TryParseHex(value.get<std::string>(), out)) {
            Detail::ThrowFieldError(context, "bad colour '" + value.get<std::string>() + "'");
        }
        return;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        Detail::ThrowFieldError(context, "expected a colour");
    }
    // Channels are stored as they are read; if a later one is refused, the earlier ones have
    // already changed.
    out.r = Detail::ReadFloat(value[0], context);
    out.g = Detail::ReadFloat(value[1], context);
    out.b = Detail::ReadFloat(value[2], context);
    // Three numbers mean an opaque colour.
    out.a = value.size() == 4 ? Detail::ReadFloat(value[3], context) : 1.0f;
}

}  // namespace Engine
