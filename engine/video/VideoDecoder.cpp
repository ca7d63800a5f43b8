/*
 * Turns a file or web video into RGBA pictures of a fixed size, one per call. Open builds the
 * chain of container, stream and codec; NextFrame pulls packets through it; ConvertFrame scales
 * each picture and works out when it is due. Rewind restarts an open video without rebuilding the
 * chain. Errors are kept as text in error_, and Close releases everything and is run by both Open
 * and the destructor.
 */
#include "engine/video/VideoDecoder.h"

#include <fmt/format.h>

#include "engine/net/WebAddress.h"
#include "engine/video/FfmpegLibrary.h"

namespace Engine {

namespace {

// Sources are pictures for a banner: anything larger is refused rather than decoded.
constexpr int MaxSourceSide = 4096;

// FFmpeg polls this during blocking input and output; a non-zero result makes it give up the
// operation.
int CheckCancel(void* flag) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

bool HasScheme(const std::string& source) {
    return source.find("://") != std::string::npos;
}

}  // namespace

VideoDecoder::VideoDecoder(int width, int height)
    : VideoDecoder(width, height, FfmpegLibrary::Shared()) {}

// The table is held by reference and is used again on destruction, so it must outlive the decoder.
VideoDecoder::VideoDecoder(int width, int height, const FfmpegLibrary& ffmpeg)
    : ffmpeg_(ffmpeg), width_(width), height_(height) {}

VideoDecoder::~VideoDecoder() {
    Close();
}

bool VideoDecoder::IsAllowedSource(const std::string& source) {
    if (source.empty()) return false;
    // Text without a scheme is taken as a local path and accepted here; whether it exists shows
    // only on opening.
    return HasScheme(source) ? WebAddress::IsAllowed(source) : true;
}

void VideoDecoder::Close() {
    // Without FFmpeg nothing was ever allocated.
    if (!ffmpeg_.IsLoaded()) return;
    // FFmpeg's free functions accept null, so this also works after an Open that stopped half-way.
    // The scaler is passed by value and must be nulled by hand, whereas the others null the
    // pointer they are given.
    ffmpeg_.sws_freeContext(scaler_);
    scaler_ = nullptr;
    ffmpeg_.av_packet_free(&packet_);
    ffmpeg_.av_frame_free(&picture_);
    ffmpeg_.avcodec_free_context(&codec_);
    ffmpeg_.avformat_close_input(&format_);
    stream_ = -1;
    firstTime_ = -1.0;
    nextTime_ = 0.0;
    draining_ = false;
}

bool VideoDecoder::Fail(const std::string& what, int code) {
    // FFmpeg's error codes are negative, so callers pass 0 when there is no code to explain.
    if (code >= 0) {
        error_ = what;
        return false;
    }
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ffmpeg_.av_strerror(code, text, sizeof text);
    error_ = fmt::format("{}: {}", what, text);
    return false;
}

VideoDecoder::Result VideoDecoder::Failed(const std::string& what, int code) {
    Fail(what, code);
    return Result::Error;
}

// Returns an empty string on success, else the reason. What a failed attempt allocated stays until
// the next Close.
std::string VideoDecoder::Open(const std::string& source, const std::atomic<bool>& cancel,
                               double timeoutSeconds) {
    Close();
    error_.clear();
    if (!IsAllowedSource(source)) {
        Fail("only http and https addresses and local files are played", 0);
        return error_;
    }
    if (!ffmpeg_.IsLoaded()) {
        Fail(ffmpeg_.Error(), 0);
        return error_;
    }
    format_ = ffmpeg_.avformat_alloc_context();
    format_->interrupt_callback.callback = &CheckCancel;
    // Only the address is kept, and later reads poll it as well, so the flag must live until
    // Close. The cast merely fits FFmpeg's void pointer; CheckCancel does not write through it.
    format_->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(&cancel);
    AVDictionary* options = nullptr;
    // Nested playlists and redirects stay within the same kinds of source.
    ffmpeg_.av_dict_set(&options, "protocol_whitelist",
                        HasScheme(source) ? "http,https,tcp,tls" : "file", 0);
    // The option is in microseconds: 2.5 seconds becomes 2500000.
    ffmpeg_.av_dict_set(&options, "rw_timeout",
                        std::to_string(static_cast<long long>(timeoutSeconds * 1e6)).c_str(), 0);
    int code = ffmpeg_.avformat_open_input(&format_, source.c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, so it needs freeing on success
    // and failure alike.
    ffmpeg_.av_dict_free(&options);
    if (code < 0) {
        format_ = nullptr;  // freed by the failed open
        Fail("cannot open the video", code);
        return error_;
    }
    if ((code = ffmpeg_.avformat_find_stream_info(format_, nullptr)) < 0) {
        Fail("cannot read the video's streams", code);
        return error_;
    }
    const AVCodec* decoder = nullptr;
    stream_ = ffmpeg_.av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) {
        Fail("the source holds no playable video stream", 0);
        return error_;
    }
    const AVStream* stream = format_->streams[stream_];
    // Checked before a codec context exists, so an oversized or sizeless stream costs no decoder
    // memory.
    if (stream->codecpar->width <= 0 || stream->codecpar->height <= 0 ||
        stream->codecpar->width > MaxSourceSide || stream->codecpar->height > MaxSourceSide) {
        Fail(fmt::format("the video's size {}x{} is not supported", stream->codecpar->width,
                         stream->codecpar->height), 0);
        return error_;
    }
    codec_ = ffmpeg_.avcodec_alloc_context3(decoder);
    ffmpeg_.avcodec_parameters_to_context(codec_, stream->codecpar);
    // Keeps the codec from spreading its work over threads of its own.
    codec_->thread_count = 1;
    if ((code = ffmpeg_.avcodec_open2(codec_, decoder, nullptr)) < 0) {
        Fail("cannot start the video decoder", code);
        return error_;
    }
    // Seconds per timestamp tick: with a base of 1/90000, a stamp of 180000 is 2 seconds.
    timeBase_ = av_q2d(stream->time_base);
    // The average rate can be unknown (zero); the stream's base rate then stands in. Inverted, 25
    // pictures a second give 0.04 seconds each.
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) frameDuration_ = av_q2d(av_inv_q(rate));
    picture_ = ffmpeg_.av_frame_alloc();
    packet_ = ffmpeg_.av_packet_alloc();
    return error_;
}

VideoDecoder::Result VideoDecoder::NextFrame(DecodedFrame& frame) {
    if (!codec_) {
        error_ = "the video is not open";
        return Result::Error;
    }
    // Packets and pictures do not pair up: one packet may yield none or several. So the codec is
    // asked for a picture first and is fed only when it answers EAGAIN.
    for (;;) {
        int code = ffmpeg_.avcodec_receive_frame(codec_, picture_);
        if (code == 0) {
            const bool converted = ConvertFrame(frame);
            ffmpeg_.av_frame_unref(picture_);
            return converted ? Result::Frame : Result::Error;
        }
        if (code == AVERROR_EOF) return Result::End;
        if (code != AVERROR(EAGAIN)) return Failed("cannot decode the video", code);
        if (draining_) return Result::End;
        code = ffmpeg_.av_read_frame(format_, packet_);
        if (code == AVERROR_EOF) {
            // An empty packet tells the codec that input is over, and it then hands out the
            // pictures it still holds. The loop goes on receiving until it reports the end.
            draining_ = true;
            ffmpeg_.avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (code < 0) return Failed("cannot read the video", code);
        if (packet_->stream_index == stream_) {
            code = ffmpeg_.avcodec_send_packet(codec_, packet_);
            // A damaged packet costs one picture, not the whole video.
            if (code < 0 && code != AVERROR(EAGAIN) && code != AVERROR_INVALIDDATA) {
                ffmpeg_.av_packet_unref(packet_);
                return Failed("cannot decode the video", code);
            }
        }
        // Packets of other streams, such as sound, are dropped here. The packet is reused, so its
        // data must be released before the next read.
        ffmpeg_.av_packet_unref(packet_);
    }
}

bool VideoDecoder::ConvertFrame(DecodedFrame& frame) {
    // Returns the same scaler while size and format stay unchanged and a new one otherwise, so a
    // stream may change its picture size midway.
    scaler_ = ffmpeg_.sws_getCachedContext(
        scaler_, picture_->width, picture_->height, static_cast<AVPixelFormat>(picture_->format),
        width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return Fail("cannot convert the video's pictures", 0);
    // Four bytes per pixel: 640 by 360 gives rows of 2560 bytes, 921600 in all, with the last row
    // starting at 919040.
    const int stride = width_ * 4;
    frame.rgba.resize(static_cast<size_t>(stride) * height_);
    // Written from the last row up with a negative stride: the texture wants its bottom row
    // first.
    std::uint8_t* planes[4] = {frame.rgba.data() + static_cast<size_t>(stride) * (height_ - 1),
                               nullptr, nullptr, nullptr};
    int strides[4] = {-stride, 0, 0, 0};
    ffmpeg_.sws_scale(scaler_, picture_->data, picture_->linesize, 0, picture_->height, planes,
                      strides);

    const std::int64_t stamp = picture_->best_effort_timestamp;
    // A picture without a timestamp is assumed to follow the previous one by one frame duration.
    double time = stamp == AV_NOPTS_VALUE ? nextTime_ : static_cast<double>(stamp) * timeBase_;
    if (firstTime_ < 0.0) firstTime_ = time;
    // Times count from the first picture: stamps of 10.00 and 10.04 seconds become 0 and 0.04.
    time -= firstTime_;
    // Up to one frame duration of jitter is let through. At 0.04 seconds a frame with 2.00
    // expected, 1.97 stays, but 1.50 becomes 2.00.
    if (time < nextTime_ - frameDuration_) time = nextTime_;  // stamps that run backwards
    frame.time = time;
    nextTime_ = time + frameDuration_;
    return true;
}

// Returns false when nothing is open or the source cannot seek, and leaves the codec and timing
// state untouched in that case.
bool VideoDecoder::Rewind() {
    if (!format_ || ffmpeg_.av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0) {
        return false;
    }
    // Discards pictures from before the seek and lets a drained codec accept packets again. Timing
    // restarts too, so the next picture is due at 0.
    ffmpeg_.avcodec_flush_buffers(codec_);
    firstTime_ = -1.0;
    nextTime_ = 0.0;
    draining_ = false;
    return true;
}

}  // namespace Engine
