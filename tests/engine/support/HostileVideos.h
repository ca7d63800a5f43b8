#pragma once
// Damaged and hostile variants of a sample WebM banner, made by changing the few bytes of its
// Matroska header that a hostile file would lie in, or by cutting it short.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

namespace EngineTests::HostileVideos {

/// `video` with the element whose ID and size bytes are `element` given the value `value`; the
/// calling test fails when the video has no such element.
inline std::string Patched(std::string video, const std::string& element,
                           const std::string& value) {
    const size_t at = video.find(element);
    EXPECT_NE(at, std::string::npos) << "the sample has no such element";
    if (at != std::string::npos) video.replace(at + element.size(), value.size(), value);
    return video;
}

/// A picture width of 16384 in the header (the pictures inside stay small).
inline std::string HugeWidth(const std::string& video) {
    return Patched(video, std::string("\xb0\x82", 2), std::string("\x40\x00", 2));
}

/// A picture height of 16383 in the header.
inline std::string HugeHeight(const std::string& video) {
    return Patched(video, std::string("\xba\x82", 2), std::string("\x3f\xff", 2));
}

/// A stated length of a million seconds (the header counts milliseconds, as an 8-byte float).
inline std::string EndlessDuration(const std::string& video) {
    const double milliseconds = 1e9;
    unsigned char bytes[sizeof milliseconds];
    std::memcpy(bytes, &milliseconds, sizeof milliseconds);
    return Patched(video, std::string("\x44\x89\x88", 3),
                   std::string(std::rbegin(bytes), std::rend(bytes)));
}

/// The first half of the video, as a download cut short leaves it.
inline std::string Truncated(const std::string& video) {
    return video.substr(0, video.size() / 2);
}

}  // namespace EngineTests::HostileVideos
