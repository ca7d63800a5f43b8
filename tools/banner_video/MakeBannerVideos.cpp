// Makes the sample cross-promotion banners: short looping VP8/WebM videos drawn from code (no
// input files), and the sample configuration that promotes them. The stand-in configuration
// server of the showcase serves both; "{origin}" in the configuration becomes its address.
//
//   make_banner_videos <output folder> <application settings file>
//
// Writes <output>/banners/<name>.webm and <output>/config.json; the settings file
// (assets/Settings/Application.json) names the running app, which the sample also lists.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Size = 320;
constexpr int FramesPerSecond = 25;
constexpr double LoopSeconds = 3.0;
// 25 * 3.0 = 75 frames, shown at 0 to 2.96 s. The moment 3.0 s is left out because it would show
// the first picture twice.
constexpr int FrameCount = static_cast<int>(FramesPerSecond * LoopSeconds);
constexpr double Pi = 3.14159265358979323846;

// Channels nominally run from 0 to 1. Shading may push them above 1; Encode clamps them when it
// converts to bytes.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Clamping `t` lets callers overshoot, as gradients do beyond their last colour.
Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Not clamped, because factors above 1 are used for highlights: a ball's light reaches 1.2.
Rgb Scale(Rgb c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}

// Takes 0xRRGGBB: 0xFF7043 becomes 1.0, 112/255 = 0.44 and 67/255 = 0.26.
Rgb Hex(std::uint32_t value) {
    return {((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0};
}

/// One picture, top row first, with anti-aliased shapes laid over it in drawing order.
class Canvas {
  public:
    Canvas() : pixels_(Size * Size) {}

    /// Paints every pixel with `shade(x, y)`.
    void Fill(const std::function<Rgb(double, double)>& shade) {
        // Shades are sampled at pixel centres, so column 0 is asked at x = 0.5.
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) pixels_[y * Size + x] = shade(x + 0.5, y + 0.5);
    }
    /// Ground below the curve `top(x)`, darker further down.
    void Ground(const std::function<double(double)>& top, Rgb color) {
        for (int x = 0; x < Size; ++x) {
            const double edge = top(x + 0.5);
            // Starts a row early to catch the soft edge. With the edge at 205.3, row 204 gets
            // cover 0, row 205 gets 0.7 and row 206 gets 1.
            for (int y = std::max(0, int(edge) - 1); y < Size; ++y) {
                const double cover = std::clamp(y + 0.5 - edge + 0.5, 0.0, 1.0);
                Blend(x, y, Scale(color, 1.0 - 0.35 * (y - edge) / Size), cover);
            }
        }
    }
    /// A shaded ball, squashed by `squash` (1 is round).
    void Ball(double cx, double cy, double radius, Rgb color, double squash = 1.0) {
        // The box leaves room for a squash between 1/1.5 and 1.5; beyond that the ball would be
        // cut off.
        Cover(cx - radius * 1.5, cy - radius * 1.5, cx + radius * 1.5, cy + radius * 1.5,
              [&](double x, double y) {
                  // Widening by `squash` and flattening by the same factor keeps the area. Radius
                  // 28 at 1.3 gives half axes of 36.4 and 21.5.
                  const double dx = (x - cx) / (radius * squash);
                  const double dy = (y - cy) / (radius / squash);
                  // Roughly the distance to the rim in pixels, so the clamp below fades the ball
                  // out over its outermost pixel.
                  const double inside = (1.0 - std::hypot(dx, dy)) * radius;
                  // Brightest up and to the left of the centre. At the opposite rim the formula
                  // gives about 0.24, which the lower bound lifts to 0.45.
                  const double light = std::clamp(1.2 - 0.6 * std::hypot(dx + 0.4, dy + 0.45), 0.45, 1.25);
                  return std::pair{std::clamp(inside, 0.0, 1.0), Scale(color, light)};
              });
    }
    /// A flat disc.
    void Disc(double cx, double cy, double radius, Rgb color, double alpha = 1.0) {
        // Alpha multiplies the edge coverage, so a translucent disc keeps its soft rim.
        Cover(cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1, [&](double x, double y) {
            return std::pair{std::clamp(radius - std::hypot(x - cx, y - cy), 0.0, 1.0) * alpha, color};
        });
    }
    /// A rounded block with a lighter top.
    void Block(double x0, double y0, double x1, double y1, Rgb color) {
        const double corner = 7.0;
        Cover(x0 - 1, y0 - 1, x1 + 1, y1 + 1, [&](double x, double y) {
            // How far the point lies outside the block shrunk by the corner radius; both values
            // are 0 in the middle. Measuring 7 pixels from that inner block rounds the corners,
            // and a point exactly on a straight edge gets 7 - 7 + 0.5 = 0.5 cover.
            const double qx = std::max(std::abs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - corner), 0.0);
            const double qy = std::max(std::abs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - corner), 0.0);
            // Runs from 1.15 at the top to 0.75 at the bottom; the maximum avoids dividing by zero
            // for a block without height.
            const double shade = 1.15 - 0.4 * (y - y0) / std::max(1.0, y1 - y0);
            return std::pair{std::clamp(corner - std::hypot(qx, qy) + 0.5, 0.0, 1.0), Scale(color, shade)};
        });
    }
    /// A five-pointed star turned by `turn` radians.
    void Star(double cx, double cy, double radius, double turn, Rgb color) {
        Cover(cx - radius, cy - radius, cx + radius, cy + radius, [&](double x, double y) {
            // fmod keeps the sign of its argument, and atan2 can be negative, hence the added
            // turns. 10 * Pi is exactly 25 of the star's fifths, so it does not rotate the star.
            const double angle = std::atan2(y - cy, x - cx) + turn + 10 * Pi;
            // The wave is 1 along a point of the star and cos(Pi / 5) = 0.81 midway between two.
            // The eighth power sharpens that, so the limit falls from the full radius to about
            // 0.55 of it.
            const double wave = std::cos(std::fmod(angle, 2 * Pi / 5) - Pi / 5);
            const double limit = radius * (0.45 + 0.55 * std::pow(std::max(wave, 0.0), 8.0));
            return std::pair{std::clamp(limit - std::hypot(x - cx, y - cy), 0.0, 1.0), color};
        });
    }
    /// An elliptic ring around (cx, cy), drawn only where `front` says (the front half or the back).
    void Ring(double cx, double cy, double radius, double flatten, double width, Rgb color, bool front) {
        Cover(cx - radius - width, cy - radius * flatten - width, cx + radius + width,
              cy + radius * flatten + width, [&](double x, double y) {
                  // y grows downwards, so the lower half is the one in front. The other half gets
                  // no cover, which lets a planet be drawn between two calls.
                  if ((y > cy) != front) return std::pair{0.0, color};
                  // 1 on the ellipse itself. The band is `width` thick at the sides but only width
                  // * flatten at top and bottom, 7 * 0.3 = 2.1 pixels for the planet's ring, as if
                  // seen at an angle.
                  const double d = std::hypot((x - cx) / radius, (y - cy) / (radius * flatten));
                  return std::pair{std::clamp(width / 2 - std::abs(d - 1.0) * radius, 0.0, 1.0), color};
              });
    }
    const std::vector<Rgb>& Pixels() const { return pixels_; }

  private:
    void Blend(int x, int y, Rgb color, double alpha) {
        // Shapes may hang over the border; what falls outside the picture is dropped.
        if (x < 0 || y < 0 || x >= Size || y >= Size || alpha <= 0.0) return;
        pixels_[y * Size + x] = Mix(pixels_[y * Size + x], color, alpha);
    }
    // Calls `shape` at the centre of each pixel in the box, clipped to the picture, and blends the
    // returned cover and colour. The box has to enclose the whole shape with its soft edge, or the
    // shape ends in a straight cut.
    template <class Shape>
    void Cover(double x0, double y0, double x1, double y1, Shape shape) {
        for (int y = std::max(0, int(y0)); y < std::min(Size, int(y1) + 1); ++y)
            for (int x = std::max(0, int(x0)); x < std::min(Size, int(x1) + 1); ++x) {
                const auto [alpha, color] = shape(x + 0.5, y + 0.5);
                Blend(x, y, color, alpha);
            }
    }
    std::vector<Rgb> pixels_;
};

// Each scene repeats exactly after LoopSeconds, so the banner loops without a jump.
double Phase(double t, double period) {
    // One full turn per period. A motion meets its own start only if it makes whole turns in
    // LoopSeconds.
    return 2 * Pi * t / period;
}

/// A ball hopping over rolling hills under a morning sky.
void DrawSkyhop(Canvas& c, double t) {
    c.Fill([](double, double y) { return Mix(Hex(0x58B7FF), Hex(0xFFE9C2), y / Size); });
    c.Disc(252, 66, 40, Hex(0xFFF3B0), 0.35);
    c.Disc(252, 66, 30, Hex(0xFFD54A));
    for (int i = 0; i < 3; ++i) {
        // Adding 720, two full wraps, keeps the fmod argument positive. x falls with time within
        // -20 to 340, so the clouds drift left.
        const double x = std::fmod(i * 120.0 - t * 40.0 + 720.0, 360.0) - 20.0;
        const double y = 52.0 + 20.0 * i;
        c.Disc(x, y, 16, Hex(0xFFFFFF), 0.95);
        c.Disc(x + 18, y - 6, 20, Hex(0xFFFFFF), 0.95);
        c.Disc(x + 38, y, 15, Hex(0xFFFFFF), 0.95);
    }
    // The hills shift by one and by two whole turns per loop, so both end where they began. The
    // opposite signs make them slide in opposite directions.
    const double scroll = Phase(t, LoopSeconds);
    c.Ground([&](double x) { return 205 + 18 * std::sin(x / 55.0 + scroll); }, Hex(0x7FD66B));
    c.Ground([&](double x) { return 240 + 14 * std::sin(x / 40.0 - 2 * scroll + 1.0); }, Hex(0x4CB85C));
    // The absolute value folds the 2 s sine into arches of 1 s, so three whole hops fit the loop
    // although 2 does not divide 3.
    const double hop = std::abs(std::sin(Phase(t, 2 * 1.0) ));  // one hop a second
    const double ballY = 228 - 120 * hop;
    // Only near the ground, and without a jump: 1.3 at hop 0, falling to 1.0 at hop 0.12.
    const double squash = hop < 0.12 ? 1.0 + (0.12 - hop) * 2.5 : 1.0;
    // The shadow shrinks from radius 30 to 16 as the ball rises.
    c.Disc(160, 246, 30 - 14 * hop, Hex(0x2E7D32), 0.35);
    c.Ball(160, ballY, 28, Hex(0xFF7043), squash);
}

/// Bright blocks dropping onto a growing tower in the evening.
void DrawBlockstack(Canvas& c, double t) {
    c.Fill([](double x, double y) { return Mix(Hex(0x3B1E6E), Hex(0xE86A92), (y + 0.3 * x) / (1.3 * Size)); });
    for (int i = 0; i < 12; ++i) {
        // One, two or three whole cycles per loop, so each star ends at the brightness it started
        // with. The added `i` puts them out of step.
        const double twinkle = 0.5 + 0.5 * std::sin(Phase(t, LoopSeconds) * (1 + i % 3) + i);
        c.Disc(std::fmod(i * 97.0, Size), std::fmod(i * 53.0, 150.0), 1.5 + twinkle, Hex(0xFFFFFF), twinkle);
    }
    c.Ground([](double) { return 280.0; }, Hex(0x2A1548));
    const Rgb colors[] = {Hex(0xFFCA28), Hex(0x26C6DA), Hex(0xEF5350), Hex(0x66BB6A), Hex(0xAB47BC)};
    constexpr double DropSeconds = 0.5;
    // At t = 1.2 this is 2: blocks 0 and 1 stand and block 2 is falling. From 2.5 s on it is 5 and
    // nothing falls.
    const int landed = std::min(5, static_cast<int>(t / DropSeconds));
    // The tower sinks out of view in the last half second, so the loop starts on bare ground.
    const double sink = t > 2.5 ? (t - 2.5) / 0.5 * 200.0 : 0.0;
    for (int i = 0; i < 5; ++i) {
        const double width = 110 - 8 * i;
        // A fixed sideways offset for each block, not a motion over time.
        const double sway = 10 * std::sin(i * 1.7);
        const double bottom = 280 - 34 * i + sink;
        double top = bottom - 34;
        double offset = 0.0;
        if (i == landed && i < 5) {
            const double fall = std::fmod(t, DropSeconds) / DropSeconds;
            // Starts 260 pixels up and speeds up on the way: halfway through the time the block is
            // still 195 above its place, and at the end the offset is 0.
            offset = -(1 - fall * fall) * 260;
        } else if (i > landed) {
            continue;
        }
        c.Block(160 - width / 2 + sway, top + offset, 160 + width / 2 + sway, bottom + offset, colors[i]);
    }
}

/// Moons circling a ringed planet among the stars.
void DrawOrbitron(Canvas& c, double t) {
    c.Fill([](double x, double y) {
        // Centred just below the middle. The outer colour is reached at 1 / 1.6 of Size, 200
        // pixels, and Mix holds it from there.
        const double d = std::hypot(x - 160, y - 170) / Size;
        return Mix(Hex(0x1A237E), Hex(0x05061A), d * 1.6);
    });
    for (int i = 0; i < 40; ++i) {
        const double twinkle = 0.55 + 0.45 * std::sin(Phase(t, LoopSeconds) * (1 + i % 2) + i * 2.1);
        c.Disc(std::fmod(i * 71.0 + 13, Size), std::fmod(i * 113.0 + 7, Size), 1.2, Hex(0xFFFFFF), twinkle);
    }
    // One, two and three turns per loop; the inner moons are the quicker ones.
    const double periods[] = {LoopSeconds, LoopSeconds / 2, LoopSeconds / 3};
    const double radii[] = {118, 92, 72};
    const Rgb moons[] = {Hex(0xB0BEC5), Hex(0xFFAB40), Hex(0x80DEEA)};
    // Draws the moon only if it is in the asked half of its orbit. Asking once for each half
    // therefore draws every moon exactly once.
    auto moon = [&](int i, bool front) {
        const double a = Phase(t, periods[i]) + i * 2.0;
        const double x = 160 + radii[i] * std::cos(a);
        const double y = 165 + radii[i] * 0.35 * std::sin(a);
        if ((std::sin(a) > 0) == front) c.Ball(x, y, 11 + 3 * i, moons[i]);
    };
    // Later shapes cover earlier ones, so the order gives the depth: far moons, far half of the
    // ring, planet, near half of the ring, near moons.
    for (int i = 0; i < 3; ++i) moon(i, false);
    c.Ring(160, 165, 88, 0.3, 7, Hex(0xFFE082), false);
    c.Ball(160, 165, 56, Hex(0x7E57C2));
    c.Ring(160, 165, 88, 0.3, 7, Hex(0xFFE082), true);
    for (int i = 0; i < 3; ++i) moon(i, true);
    c.Star(60, 60, 12, Phase(t, LoopSeconds), Hex(0xFFF59D));
}

// The name becomes the file name, so the `video` entries of the sample configuration have to match
// it. `draw` gets a fresh canvas and the seconds since the loop began.
struct Banner {
    const char* name;
    void (*draw)(Canvas&, double);
};

// FFmpeg reports failure with negative codes; zero and positive results pass. The exception ends
// the run in main.
void Check(int code, const char* what) {
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        throw std::runtime_error(std::string(what) + ": " + text);
    }
}

// Hands over one frame, or null to flush, and writes whatever packets are ready. The encoder may
// hold frames back, so a call can yield no packet, one or several.
void WritePackets(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVFrame* frame) {
    Check(avcodec_send_frame(codec, frame), "encoding");
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(codec, packet) == 0) {
        // The encoder counts in 1/25 s, while the muxer may have chosen another unit when it wrote
        // the header. In milliseconds, frame 10 becomes 400.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's data and leaves the packet blank, ready for the next round.
        Check(av_interleaved_write_frame(format, packet), "writing");
    }
    av_packet_free(&packet);
}

// The order of the FFmpeg calls matters: options before the encoder is opened, its parameters
// copied to the stream before the header, and the encoder flushed before the trailer.
void Encode(const Banner& banner, const std::filesystem::path& file) {
    const AVCodec* encoder = avcodec_find_encoder_by_name("libvpx");
    if (!encoder) throw std::runtime_error("FFmpeg has no VP8 encoder (libvpx)");
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "webm", file.c_str()), "output");
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = Size;
    codec->height = Size;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = {1, FramesPerSecond};
    codec->framerate = {FramesPerSecond, 1};
    // At most one second between key frames.
    codec->gop_size = FramesPerSecond;
    codec->bit_rate = 450000;
    codec->thread_count = 1;
    // Some containers keep the codec's setup data in their own header. The encoder must know this
    // before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(codec->priv_data, "deadline", "good", 0);
    Check(avcodec_open2(codec, encoder, nullptr), "opening the encoder");
    Check(avcodec_parameters_from_context(stream->codecpar, codec), "stream parameters");
    // Only a wish: writing the header may replace it, which is why WritePackets converts the
    // timestamps.
    stream->time_base = codec->time_base;
    // The muxer stamps nothing that changes between runs, so the files come out the same.
    format->flags |= AVFMT_FLAG_BITEXACT;
    Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE), "creating the file");
    Check(avformat_write_header(format, nullptr), "header");

    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = Size;
    frame->height = Size;
    // Allocates by the format and size set just above, so those have to come first.
    Check(av_frame_get_buffer(frame, 0), "frame buffer");
    SwsContext* convert = sws_getContext(Size, Size, AV_PIX_FMT_RGB24, Size, Size, AV_PIX_FMT_YUV420P,
                                         SWS_BICUBIC, nullptr, nullptr, nullptr);
    std::vector<std::uint8_t> rgb(Size * Size * 3);
    for (int i = 0; i < FrameCount; ++i) {
        Canvas canvas;
        banner.draw(canvas, i / double(FramesPerSecond));
        const auto& pixels = canvas.Pixels();
        for (size_t p = 0; p < pixels.size(); ++p) {
            // Shading can exceed 1, so the value is clamped before it is scaled. The added 0.5
            // rounds to nearest: 0.5 becomes 128.
            rgb[p * 3 + 0] = static_cast<std::uint8_t>(std::clamp(pixels[p].r, 0.0, 1.0) * 255 + 0.5);
            rgb[p * 3 + 1] = static_cast<std::uint8_t>(std::clamp(pixels[p].g, 0.0, 1.0) * 255 + 0.5);
            rgb[p * 3 + 2] = static_cast<std::uint8_t>(std::clamp(pixels[p].b, 0.0, 1.0) * 255 + 0.5);
        }
        // The encoder may still refer to the previous picture's buffer; this gives the frame a
        // buffer of its own before it is overwritten.
        Check(av_frame_make_writable(frame), "frame");
        const std::uint8_t* source[1] = {rgb.data()};
        const int stride[1] = {Size * 3};
        sws_scale(convert, source, stride, 0, Size, frame->data, frame->linesize);
        // Counted in the encoder's time base, so the frame number is the timestamp.
        frame->pts = i;
        WritePackets(codec, format, stream, frame);
    }
    // Without this flush, frames the encoder still holds would be missing from the end of the
    // video.
    WritePackets(codec, format, stream, nullptr);
    Check(av_write_trailer(format), "trailer");
    sws_freeContext(convert);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    // The trailer still needed the open file, and the handle lives in the format context, so it is
    // closed between the two.
    avio_closep(&format->pb);
    avformat_free_context(format);
}

// One promoted game of the sample configuration.
struct SampleGame {
    const char* name;    // the last part of its identifier
    int weight;
    const char* appStoreId;
    const char* header;
    const char* footer;
    const char* playButton;
    const char* video;   // banner file name, without ".webm"
    const char* germanFooter = nullptr;
    const char* germanPlayButton = nullptr;
};

nlohmann::ordered_json Content(const char* segment, const char* header, const char* footer,
                               const char* playButton, const char* video) {
    // The ordered JSON type writes the keys in this order. The origin placeholder stays as literal
    // text for the server to replace.
    return {{"segment", segment},
            {"header", header},
            {"footer", footer},
            {"playButton", playButton},
            {"bannerUrl", std::string("{origin}/banners/") + video + ".webm"}};
}

// The running app's identifier, from the application's settings; the sample's other games are
// published under the same prefix.
std::string ApplicationIdentifier(const std::filesystem::path& settingsFile) {
    std::ifstream in(settingsFile);
    if (!in) throw std::runtime_error("cannot read " + settingsFile.string());
    const nlohmann::json settings = nlohmann::json::parse(in);
    // A missing key gives an empty string, which the check for a dot rejects together with names
    // that have no prefix. Malformed JSON throws by itself.
    const std::string identifier = settings.value("identifier", std::string());
    if (identifier.find('.') == std::string::npos) {
        throw std::runtime_error(settingsFile.string() + " names no application identifier");
    }
    return identifier;
}

// The sample configuration: three promoted games (the first with a German text), and the
// running app itself, which the client must leave out. "{origin}" stands for the server.
nlohmann::ordered_json SampleConfig(const std::string& ownIdentifier) {
    // Keeps the last dot: "com.example.game" splits into "com.example." and "game", so a game's
    // name can be appended directly.
    const std::string publisher = ownIdentifier.substr(0, ownIdentifier.rfind('.') + 1);
    const std::string ownName = ownIdentifier.substr(publisher.size());
    std::string ownHeader = ownName;
    // toupper is undefined for negative values, which a plain char may hold, hence the unsigned
    // cast.
    for (char& c : ownHeader) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The last entry points into ownName and ownHeader, so neither string may change while the
    // table is in use.
    const SampleGame games[] = {
        {"skyhop", 3, "6450000001", "SKYHOP", "Bounce across a thousand hills!", "PLAY FREE", "skyhop",
         "Hüpf über tausend Hügel!", "GRATIS SPIELEN"},
        {"blockstack", 2, "6450000002", "BLOCK STACK", "How high can you build?", "PLAY NOW", "blockstack"},
        {"orbitron", 1, "6450000003", "ORBITRON", "Catch every moon in orbit", "INSTALL", "orbitron"},
        {ownName.c_str(), 5, "6450000000", ownHeader.c_str(), "You are playing it already", "PLAY", "skyhop"},
    };
    nlohmann::ordered_json banners = nlohmann::ordered_json::array();
    for (const SampleGame& game : games) {
        const std::string package = publisher + game.name;
        nlohmann::ordered_json content = nlohmann::ordered_json::array();
        content.push_back(Content("default", game.header, game.footer, game.playButton, game.video));
        // Added after the default text, so the default stays first in the list.
        if (game.germanFooter) {
            content.push_back(Content("country_de", game.header, game.germanFooter, game.germanPlayButton, game.video));
        }
        banners.push_back({{"package", package},
                           {"weight", game.weight},
                           {"appStoreUrl", std::string("https://apps.apple.com/app/id") + game.appStoreId},
                           {"playStoreUrl", "https://play.google.com/store/apps/details?id=" + package},
                           {"content", std::move(content)}});
    }
    return {{"features", {{"crosspromo", {{"banners", std::move(banners)}}}}}};
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when any step throws and 0 on success. The configuration
// comes after all the videos, so a failed encoding leaves it unwritten.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <application settings file>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path output = argv[1];
        std::filesystem::create_directories(output / "banners");
        const Banner banners[] = {{"skyhop", DrawSkyhop}, {"blockstack", DrawBlockstack},
                                  {"orbitron", DrawOrbitron}};
        for (const Banner& banner : banners) {
            Encode(banner, output / "banners" / (std::string(banner.name) + ".webm"));
        }
        std::ofstream(output / "config.json") << SampleConfig(ApplicationIdentifier(argv[2])).dump(2) << "\n";
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_banner_videos: %s\n", error.what());
        return 1;
    }
    return 0;
}
