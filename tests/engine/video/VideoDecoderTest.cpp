/*
 * Decodes the sample banner from a file and from memory, and feeds the decoder damaged input to
 * check the reason it gives. Most tests go through DecodeAll, which opens a source, pulls pictures
 * until the end or an error, and returns a count or -1. The rewind test drives the decoder itself,
 * because it compares single pictures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/desktop/VideoDecoder.h"
#include "tests/engine/support/HostileVideos.h"
#include "tests/engine/support/TempFolder.h"

using Engine::DecodedFrame;
using Desktop::VideoDecoder;
using Engine::VideoSource;
using EngineTests::TempFolder;
namespace Hostile = EngineTests::HostileVideos;
using ::testing::HasSubstr;

namespace {

const std::string SampleBanner =
    std::string(LARKSPINDLE_ASSETS_DIR) + "/CrossPromo/Sample/banners/skyhop.webm";

// The text is moved into a shared, constant string, the form in which VideoSource::Memory is given
// its bytes here.
std::shared_ptr<const std::string> Bytes(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

/// Decodes every picture of `source` (one pass); returns the count, or -1 with `error` set.
int DecodeAll(const VideoSource& source, std::string& error) {
    std::atomic<bool> cancel{false};
    VideoDecoder decoder(32, 32);
    error = decoder.Open(source, cancel);
    // Open reports success as an empty text. Returning -1 keeps a failed open apart from a video
    // that opened and held 0 pictures.
    if (!error.empty()) return -1;
    DecodedFrame frame;
    int pictures = 0;
    // There is no other way out than End or Error, so a decoder that kept returning Frame would
    // hang the test.
    for (;;) {
        switch (decoder.NextFrame(frame)) {
            case VideoDecoder::Result::Frame:
                ++pictures;
                break;
            case VideoDecoder::Result::End:
                return pictures;
            case VideoDecoder::Result::Error:
                error = decoder.Error();
                return -1;
        }
    }
}

}  // namespace

TEST(VideoDecoder, AVideoInMemoryPlaysLikeItsFileAndRewinds) {
    const std::string video = TempFolder::Read(SampleBanner);
    ASSERT_FALSE(video.empty());
    std::string error;
    // The sample has 75 pictures: three seconds at 25 a second. Both sources must give the same
    // count.
    EXPECT_EQ(DecodeAll(VideoSource::File(SampleBanner), error), 75) << error;
    EXPECT_EQ(DecodeAll(VideoSource::Memory(Bytes(video)), error), 75) << error;

    std::atomic<bool> cancel{false};
    VideoDecoder decoder(32, 32);
    ASSERT_EQ(decoder.Open(VideoSource::Memory(Bytes(video)), cancel), "");
    DecodedFrame first;
    ASSERT_EQ(decoder.NextFrame(first), VideoDecoder::Result::Frame);
    DecodedFrame later;
    // Together with the first picture this reads eleven, so Rewind has real ground to cover and
    // the comparison below cannot pass by standing still.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(decoder.NextFrame(later), VideoDecoder::Result::Frame);
    ASSERT_TRUE(decoder.Rewind());
    DecodedFrame again;
    ASSERT_EQ(decoder.NextFrame(again), VideoDecoder::Result::Frame);
    EXPECT_EQ(again.time, 0.0);
    // Comparing the pixels as well as the time shows that the decoder really went back to the
    // first picture and did not just reset its clock.
    EXPECT_EQ(again.rgba, first.rgba);
}

// Hostile or damaged videos end with a reason, never with a crash or a huge allocation.
TEST(VideoDecoder, RefusesHostileVideosWithAReason) {
    // The damaged cases are derived from these bytes, so an unreadable sample must stop the test
    // here and not pass for a refusal.
    const std::string video = TempFolder::Read(SampleBanner);
    ASSERT_FALSE(video.empty());
    const struct {
        const char* name;
        std::string bytes;
        const char* reported;
    } cases[] = {
        {"HugeWidth", Hostile::HugeWidth(video), "size 16384x320 is over the 4096x4096 allowed"},
        {"HugeHeight", Hostile::HugeHeight(video), "size 320x16383 is over the 4096x4096 allowed"},
        {"EndlessDuration", Hostile::EndlessDuration(video),
         "claims to last 1000000 s, more than the 600 s allowed"},
        {"Truncated", Hostile::Truncated(video), "the video is truncated"},
        {"CutToAFifth", video.substr(0, video.size() / 5), "the video is truncated"},
        {"Empty", "", "cannot open the video"},
        {"NotAVideo", std::string(4096, 'x'), "cannot open the video"},
        {"HeaderOnly", video.substr(0, 200), "cannot"},
    };
    // A case passes only if decoding fails, at the open or at a later picture, and the error holds
    // the expected part of the message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(DecodeAll(VideoSource::Memory(Bytes(c.bytes)), error), -1);
        EXPECT_THAT(error, HasSubstr(c.reported));
    }
}

// Marks the limit of the truncation check: a video cut to a fifth is refused, while one missing
// its last byte must still give the full 75 pictures.
TEST(VideoDecoder, AVideoOneByteShortStillPlaysEveryPicture) {
    const std::string video = TempFolder::Read(SampleBanner);
    std::string error;
    EXPECT_EQ(DecodeAll(VideoSource::Memory(Bytes(video.substr(0, video.size() - 1))), error), 75)
        << error;
}

TEST(VideoDecoder, WebAddressesAreNeverOpenedByTheDecoder) {
    for (const char* address : {"http://127.0.0.1:1/banner.webm", "https://example.com/b.webm",
                                "file:///etc/passwd", ""}) {
        SCOPED_TRACE(address);
        std::string error;
        EXPECT_EQ(DecodeAll(VideoSource::File(address), error), -1);
        // The whole text is compared, so these addresses must be turned down by one and the same
        // rule and not by a failed attempt to open them.
        EXPECT_EQ(error, "only local files and downloaded videos are decoded");
    }
}
