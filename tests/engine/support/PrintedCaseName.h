#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace EngineTests {

/// Names a parameterised case after its printed description ("clip time 0.5" becomes
/// "ClipTime0p5", "270,480@30" becomes "270_480At30"), so that CTest lists it by what it holds
/// rather than by its index.
template <class Param>
std::string PrintedCaseName(const testing::TestParamInfo<Param>& info) {
    std::string name;
    bool wordStart = true;
    for (const char c : testing::PrintToString(info.param)) {
        const auto letter = static_cast<unsigned char>(c);
        if (std::isalnum(letter)) {
            name += wordStart ? static_cast<char>(std::toupper(letter)) : c;
            wordStart = false;
        } else if (c == ' ') {
            wordStart = true;
        } else if (c == '.') {
            name += 'p';
        } else if (c == '@') {
            name += "At";
        } else if (c == '>') {
            name += "To";
        } else if (c != '"') {
            name += '_';
        }
    }
    return name;
}

}  // namespace EngineTests
