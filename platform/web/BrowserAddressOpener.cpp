#include "platform/web/BrowserAddressOpener.h"

#include <emscripten/emscripten.h>

#include <string>

namespace Web {

namespace {

enum OpenResult { Opened = 0, NotWebAddress = 1, Blocked = 2 };

// A pop-up blocker answers window.open with null; a tab opened with noopener answers null as
// well, so the tab is opened first and cut off from the game's page afterwards.
// The body is JavaScript, which the formatter would break.
// clang-format off
EM_JS(int, OpenInNewTab, (const char* address), {
    let url;
    try {
        url = new URL(UTF8ToString(address));
    } catch (error) {
        return 1;
    }
    if (url.protocol !== "http:" && url.protocol !== "https:") return 1;
    const tab = window.open(url.href, "_blank");
    if (!tab) return 2;
    tab.opener = null;
    return 0;
});
// clang-format on

}  // namespace

BrowserAddressOpener::BrowserAddressOpener(Engine::Log& log) : log_(log) {}

bool BrowserAddressOpener::Open(std::string_view address) {
    const std::string text(address);
    switch (OpenInNewTab(text.c_str())) {
        case Opened:
            log_.Info("Opening address: {}", address);
            return true;
        case NotWebAddress:
            log_.Error("Refused to open \"{}\": only http and https addresses are opened", address);
            return false;
        default:
            log_.Error("Cannot open \"{}\": the browser blocked the new tab", address);
            return false;
    }
}

}  // namespace Web
