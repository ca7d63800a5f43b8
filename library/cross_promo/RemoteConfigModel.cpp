/*
 * Turns the configuration text into plain structs in one pass, walking from the document through
 * its features and banners down to each content object. A missing or null member leaves its
 * default, while one of the wrong kind throws, so a single bad entry rejects the whole document
 * and no partial model is returned.
 */
#include "library/cross_promo/RemoteConfigModel.h"

#include <stdexcept>
#include <string>

#include "engine/resources/Json.h"

namespace TorvaneCommon::CrossPromo {

namespace {

using Engine::Json;

/// The object member `name` of `object`, or nullptr when missing or null.
const Json* Member(const Json& object, const char* name) {
    // The pointer reaches into the parsed document, so it is valid only while that document lives.
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// The message carries the bare member name, not its path or list position: a text given as weight
// reports "weight" is not a number, whichever banner held it.
void Expect(bool ok, const std::string& where, const char* kind) {
    if (!ok) throw std::runtime_error("\"" + where + "\" is not " + kind);
}

std::string Text(const Json& object, const char* name) {
    const Json* value = Member(object, name);
    // Callers cannot tell a missing text from an empty one.
    if (!value) return {};
    Expect(value->is_string(), name, "a text");
    return value->get<std::string>();
}

Content ReadContent(const Json& json) {
    Expect(json.is_object(), "content", "a list of objects");
    return Content{Text(json, "segment"), Text(json, "header"), Text(json, "footer"),
                   Text(json, "playButton"), Text(json, "bannerUrl")};
}

Entry ReadEntry(const Json& json) {
    Expect(json.is_object(), "banners", "a list of objects");
    Entry entry;
    entry.PackageName = Text(json, "package");
    // Without a weight the entry keeps 0. Whole numbers pass the check too, so 3 is stored as 3.0.
    if (const Json* weight = Member(json, "weight")) {
        Expect(weight->is_number(), "weight", "a number");
        entry.Weight = weight->get<float>();
    }
    entry.AppStoreUrl = Text(json, "appStoreUrl");
    entry.PlayStoreUrl = Text(json, "playStoreUrl");
    if (const Json* contents = Member(json, "content")) {
        Expect(contents->is_array(), "content", "a list");
        for (const Json& content : *contents) entry.SegmentedContent.push_back(ReadContent(content));
    }
    return entry;
}

}  // namespace

RemoteConfigModel RemoteConfigModel::Parse(std::string_view text) {
    // With exceptions off, malformed text comes back as a discarded value, which the next line
    // turns into the std::runtime_error that callers expect.
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) throw std::runtime_error("the configuration is not JSON");
    Expect(document.is_object(), "document", "an object");
    RemoteConfigModel model;
    const Json* features = Member(document, "features");
    if (!features) return model;
    Expect(features->is_object(), "features", "an object");
    // Set before crosspromo is looked up, so {"features": {}} gives a present Features with no
    // banner list.
    model.Features.emplace();
    const Json* crossPromo = Member(*features, "crosspromo");
    if (!crossPromo) return model;
    Expect(crossPromo->is_object(), "crosspromo", "an object");
    if (const Json* banners = Member(*crossPromo, "banners")) {
        Expect(banners->is_array(), "banners", "a list");
        // Created before the loop, so an empty list in the document stays distinct from a missing
        // one.
        auto& list = model.Features->CrossPromo.Banners.emplace();
        for (const Json& entry : *banners) list.push_back(ReadEntry(entry));
    }
    return model;
}

}  // namespace TorvaneCommon::CrossPromo
