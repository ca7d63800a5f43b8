// Runs in Node.js (the web preset's test emulator) against the fake window of
// FakeBrowserWindow.js: no browser needed to check what the opener hands to window.open.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

#include "engine/log/Log.h"
#include "platform/web/BrowserAddressOpener.h"

namespace {

// An instance is one row of input and expected outcome. Where no tab opens, tabUrl must be "",
// because main compares it in those cases too.
struct Case {
    const char* name;
    const char* address;
    bool blockPopups;
    bool opened;
    const char* tabUrl;  // what the new tab was given, when one opened
};

// The quotes row expects the quote to arrive as %22 while the characters after it stay as they
// were. The last row has an acceptable address but a blocked window, so Open must report the
// failure of window.open as well as a refused address.
constexpr Case Cases[] = {
    {"https address", "https://example.com/app?id=1", false, true, "https://example.com/app?id=1"},
    {"http address on this machine", "http://127.0.0.1:8080/", false, true,
     "http://127.0.0.1:8080/"},
    {"quotes stay part of the address", "https://example.com/\");alert(1);//", false, true,
     "https://example.com/%22);alert(1);//"},
    {"script address", "javascript:alert(1)", false, false, ""},
    {"file address", "file:///etc/passwd", false, false, ""},
    {"not an address", "store page", false, false, ""},
    {"blocked pop-up", "https://example.com/", true, false, ""},
};

// Copies the result into a std::string at once: emscripten_run_script_string returns a buffer that
// its next call reuses, and main holds four results together.
std::string Script(const std::string& code) {
    return emscripten_run_script_string(code.c_str());
}

}  // namespace

int main() {
    Engine::Log log;
    int failures = 0;
    for (const Case& test : Cases) {
        // Clears the tabs of the previous case, so the count below can only be this case's. The
        // closing '' makes the script's result a plain string.
        Script(std::string("window.opened = []; window.blockPopups = ") +
               (test.blockPopups ? "true" : "false") + "; ''");
        Web::BrowserAddressOpener opener(log);
        const bool opened = opener.Open(test.address);
        const std::string tabs = Script("String(window.opened.length)");
        const std::string url = Script("window.opened.length ? window.opened[0].url : ''");
        const std::string target = Script("window.opened.length ? window.opened[0].target : ''");
        const std::string cutOff =
            Script("window.opened.length ? String(window.opened[0].opener === null) : ''");
        // Target and opener matter only when a tab was expected; without one both scripts return
        // ''.
        const bool ok = opened == test.opened && tabs == (test.opened ? "1" : "0") &&
                        url == test.tabUrl &&
                        (!test.opened || (target == "_blank" && cutOff == "true")) &&
                        opener.RunningCount() == 0;
        if (!ok) {
            ++failures;
            std::printf("FAILED %s: opened %d, tabs %s, url \"%s\", target \"%s\", cut off %s\n",
                        test.name, opened, tabs.c_str(), url.c_str(), target.c_str(),
                        cutOff.c_str());
        }
    }
    std::printf("%d passed, %d failed\n", int(std::size(Cases)) - failures, failures);
    return failures == 0 ? 0 : 1;
}
