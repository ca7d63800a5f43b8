/*
 * Checks that FFmpeg is loaded by library name at run time, and that a failed load leaves a
 * readable error and empty function pointers. BuildNamesWith spoils one name at a time, and the
 * Broken table feeds the spoiled sets to the parameterised test. The last test carries the same
 * kind of failure through VideoDecoder, then opens the same source with the default libraries to
 * show that the source was not at fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "platform/desktop/FfmpegLibrary.h"
#include "platform/desktop/VideoDecoder.h"

using Desktop::FfmpegLibrary;
using Desktop::VideoDecoder;
using ::testing::HasSubstr;

namespace {

const std::string SampleBanner =
    std::string(LARKSPINDLE_ASSETS_DIR) + "/CrossPromo/Sample/banners/skyhop.webm";

/// The built names with one of them changed by `change`.
template <class Change>
FfmpegLibrary::Names BuildNamesWith(Change change) {
    FfmpegLibrary::Names names = FfmpegLibrary::BuildNames();
    change(names);
    return names;
}

struct BrokenNames {
    const char* name;
    FfmpegLibrary::Names names;
    std::string reported;  // what the error names: the file or the function missing
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenNames. It prints the case name as the parameter's value.
void PrintTo(const BrokenNames& names, std::ostream* out) {
    *out << names.name;
}

class BrokenNamesTest : public ::testing::TestWithParam<BrokenNames> {};

// The first two rows name files that cannot be found, so opening the library fails. The last two
// put a real library in the wrong slot: it opens, and the failure comes later, at the first
// function looked up in it.
const BrokenNames Broken[] = {
    {"MissingCodecLibrary", BuildNamesWith([](auto& names) { names.codec = "libavcodec.so.0"; }),
     "libavcodec.so.0"},
    {"MissingScaleLibrary",
     BuildNamesWith([](auto& names) { names.scale = "libswscale-missing.so"; }),
     "libswscale-missing.so"},
    // libswscale is a real library, but it holds none of the decoder's functions.
    {"CodecFunctionsMissing",
     BuildNamesWith([](auto& names) { names.codec = FfmpegLibrary::BuildNames().scale; }),
     "av_packet_alloc"},
    {"ScaleFunctionsMissing",
     BuildNamesWith([](auto& names) { names.scale = FfmpegLibrary::BuildNames().util; }),
     "sws_getCachedContext"},
};

}  // namespace

TEST(FfmpegLibrary, LoadsTheLibrariesItWasBuiltAgainstAndCallsThem) {
    const FfmpegLibrary& shared = FfmpegLibrary::Shared();
    ASSERT_TRUE(shared.IsLoaded()) << shared.Error();
    EXPECT_EQ(&shared, &FfmpegLibrary::Shared()) << "loaded once for the process";
    EXPECT_EQ(FfmpegLibrary::BuildNames().codec,
              "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR));

    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ASSERT_EQ(shared.av_strerror(AVERROR_EOF, text, sizeof text), 0);
    EXPECT_STREQ(text, "End of file");
    AVPacket* packet = shared.av_packet_alloc();
    ASSERT_NE(packet, nullptr);
    // av_packet_free takes the address of the pointer and nulls it, which the next check relies
    // on.
    shared.av_packet_free(&packet);
    EXPECT_EQ(packet, nullptr);
}

TEST_P(BrokenNamesTest, IsReportedWithWhatIsMissingAndLeavesNoHalfTable) {
    const FfmpegLibrary library(GetParam().names);
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_THAT(library.Error(), HasSubstr("cannot load FFmpeg"));
    EXPECT_THAT(library.Error(), HasSubstr(GetParam().reported));
    // Functions found before the failure must not be left for a caller to use.
    EXPECT_EQ(library.av_strerror, nullptr);
    // With av_strerror from libavutil and sws_freeContext from libswscale, the three checks span
    // three libraries, whichever one the case broke.
    EXPECT_EQ(library.avformat_open_input, nullptr);
    EXPECT_EQ(library.sws_freeContext, nullptr);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Names, BrokenNamesTest, ::testing::ValuesIn(Broken),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FfmpegLibrary, ADecoderWithoutItFailsToOpenAndTellsWhy) {
    const FfmpegLibrary missing(
        BuildNamesWith([](auto& names) { names.format = "libavformat.so.0"; }));
    std::atomic<bool> cancel{false};
    VideoDecoder decoder(64, 64, missing);
    const std::string error = decoder.Open(Engine::VideoSource::File(SampleBanner), cancel);
    EXPECT_THAT(error, HasSubstr("cannot load FFmpeg"));
    EXPECT_THAT(error, HasSubstr("libavformat.so.0"));
    EXPECT_EQ(decoder.Error(), error);
    // After a failed Open the decoder can still be called: it answers with Error and false.
    Engine::DecodedFrame frame;
    EXPECT_EQ(decoder.NextFrame(frame), VideoDecoder::Result::Error);
    EXPECT_FALSE(decoder.Rewind());

    // The same source opens with the libraries present.
    VideoDecoder working(64, 64);
    EXPECT_EQ(working.Open(Engine::VideoSource::File(SampleBanner), cancel), "");
    EXPECT_EQ(working.NextFrame(frame), VideoDecoder::Result::Frame);
}
