/*
 * Decodes one video into RGBA pictures of a fixed size through a table of FFmpeg functions. Open
 * runs three steps in order, container, stream, decoder, and each relies on what the step before
 * left in the members; the first failure stops the chain and leaves its reason in error_.
 * NextFrame then pulls pictures one at a time, feeding packets as the codec asks for them, and
 * ConvertFrame scales, flips and times each one. Rewind restarts the same source without reopening
 * it. Close returns the object to its unopened state and runs before every Open and on
 * destruction.
 */
#include "platform/desktop/VideoDecoder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "platform/desktop/FfmpegLibrary.h"

namespace Desktop {

namespace {

// The containers banners come in; every other demuxer (playlists, raw streams, images) stays
// out of reach of a downloaded file.
constexpr const char* Containers = "matroska,webm,mov,mp4";
constexpr int IoBufferBytes = 64 * 1024;
// The share of its claimed length below which a video counts as cut short.
constexpr double TruncatedShare = 0.9;
// The cast makes the product 64-bit: 4096 x 4096 = 16,777,216 pixels.
constexpr std::int64_t MaxPixels =
    static_cast<std::int64_t>(VideoDecoder::MaxSide) * VideoDecoder::MaxSide;

// FFmpeg polls this during blocking calls, and a non-zero answer makes the call give up. The flag
// is atomic because another thread may raise it meanwhile.
int CheckCancel(void* flag) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

bool SizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= VideoDecoder::MaxSide &&
           height <= VideoDecoder::MaxSide;
}

}  // namespace

/// Hands FFmpeg the bytes of a video held in memory.
struct VideoDecoder::MemoryReader {
    // Shared ownership keeps the bytes alive for as long as FFmpeg may read them. The position
    // stays between 0 and the size, both ends included.
    std::shared_ptr<const std::string> bytes;
    std::int64_t position = 0;

    static int Read(void* opaque, std::uint8_t* buffer, int size) {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const auto total = static_cast<std::int64_t>(reader.bytes->size());
        const std::int64_t count = std::min<std::int64_t>(size, total - reader.position);
        // The end must be reported as AVERROR_EOF, since FFmpeg does not accept 0 as an end of
        // file. With 100,000 bytes, a 65,536-byte read is followed by one of 34,464, and the next
        // lands here.
        if (count <= 0) return AVERROR_EOF;
        std::copy_n(reader.bytes->data() + reader.position, count, buffer);
        reader.position += count;
        return static_cast<int>(count);
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const auto total = static_cast<std::int64_t>(reader.bytes->size());
        // With this flag FFmpeg asks only for the total size, so the position must not move.
        if (whence & AVSEEK_SIZE) return total;
        std::int64_t target = offset;
        // AVSEEK_FORCE is a hint that may be combined with the origin, so it is masked off before
        // the comparison.
        switch (whence & ~AVSEEK_FORCE) {
            case SEEK_SET:
                break;
            case SEEK_CUR:
                target += reader.position;
                break;
            case SEEK_END:
                target += total;
                break;
            default:
                return AVERROR(EINVAL);
        }
        // A target equal to the size is valid and makes the next Read report the end. A refused
        // seek leaves the position as it was.
        if (target < 0 || target > total) return AVERROR(EINVAL);
        reader.position = target;
        return target;
    }
};

VideoDecoder::VideoDecoder(int width, int height)
    : VideoDecoder(width, height, FfmpegLibrary::Shared()) {}

VideoDecoder::VideoDecoder(int width, int height, const FfmpegLibrary& ffmpeg)
    : ffmpeg_(ffmpeg), width_(width), height_(height) {}

VideoDecoder::~VideoDecoder() {
    Close();
}

void VideoDecoder::Close() {
    // Without FFmpeg nothing was ever allocated.
    if (!ffmpeg_.IsLoaded()) return;
    // These calls accept null, so Close also works after an Open that failed halfway and when
    // called twice.
    ffmpeg_.sws_freeContext(scaler_);
    scaler_ = nullptr;
    ffmpeg_.av_packet_free(&packet_);
    ffmpeg_.av_frame_free(&picture_);
    ffmpeg_.avcodec_free_context(&codec_);
    // The container goes before io_ and reader_, because it still points at them until it is
    // closed.
    ffmpeg_.avformat_close_input(&format_);
    // A reader of our own is never freed by FFmpeg, nor its buffer (which FFmpeg may have
    // replaced meanwhile).
    if (io_) {
        ffmpeg_.av_freep(&io_->buffer);
        ffmpeg_.avio_context_free(&io_);
    }
    reader_.reset();
    stream_ = -1;
    decoder_ = nullptr;
    claimedSeconds_ = 0.0;
    firstTime_ = -1.0;
    nextTime_ = 0.0;
    draining_ = false;
}

// Returns false in every case, so a step can record its reason and fail in one statement. Pass 0
// when there is no FFmpeg code to explain; that path also avoids the library, which matters when
// it could not be loaded.
bool VideoDecoder::Fail(const std::string& what, int code) {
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

std::string VideoDecoder::Open(const VideoSource& source, const std::atomic<bool>& cancel) {
    // Lets the same decoder be opened again, as VideoStream does when a source cannot rewind.
    Close();
    error_.clear();
    if (!source.IsMemory() &&
        (source.path.empty() || source.path.find("://") != std::string::npos)) {
        Fail("only local files and downloaded videos are decoded", 0);
        return error_;
    }
    if (!ffmpeg_.IsLoaded()) {
        Fail(ffmpeg_.Error(), 0);
        return error_;
    }
    // Each step runs only if the one before succeeded. Whatever a failed step allocated stays in
    // the members until the next Close.
    if (OpenContainer(source, cancel) && FindVideoStream()) StartDecoder();
    return error_;
}

bool VideoDecoder::OpenContainer(const VideoSource& source, const std::atomic<bool>& cancel) {
    // Allocated by hand rather than by avformat_open_input, so that the cancel callback and the
    // memory reader are in place before the first byte is read.
    format_ = ffmpeg_.avformat_alloc_context();
    if (!format_) return Fail("cannot open the video: out of memory", 0);
    format_->interrupt_callback.callback = &CheckCancel;
    format_->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(&cancel);
    if (source.IsMemory()) {
        reader_ = std::make_unique<MemoryReader>(MemoryReader{source.bytes, 0});
        // Must come from FFmpeg's allocator, because FFmpeg may free or replace this buffer
        // itself.
        auto* buffer = static_cast<std::uint8_t*>(ffmpeg_.av_malloc(IoBufferBytes));
        io_ = buffer ? ffmpeg_.avio_alloc_context(buffer, IoBufferBytes, 0, reader_.get(),
                                                  &MemoryReader::Read, nullptr, &MemoryReader::Seek)
                     : nullptr;
        if (!io_) {
            ffmpeg_.av_freep(&buffer);
            return Fail("cannot open the video: out of memory", 0);
        }
        format_->pb = io_;
        // Tells FFmpeg that pb belongs to the caller, so closing the container leaves it for Close
        // to free.
        format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    AVDictionary* options = nullptr;
    // Nothing the container names (another file, an address) may be opened from inside it.
    ffmpeg_.av_dict_set(&options, "protocol_whitelist", source.IsMemory() ? "none" : "file", 0);
    ffmpeg_.av_dict_set(&options, "format_whitelist", Containers, 0);
    const char* name = source.IsMemory() ? "" : source.path.c_str();
    const int code = ffmpeg_.avformat_open_input(&format_, name, nullptr, &options);
    // The open call leaves the options it did not use in the dictionary, so it is freed on success
    // and on failure alike.
    ffmpeg_.av_dict_free(&options);
    if (code < 0) {
        format_ = nullptr;  // freed by the failed open
        return Fail("cannot open the video", code);
    }
    return true;
}

bool VideoDecoder::FindVideoStream() {
    // The container's own header names the picture size: a hostile one is refused before the
    // probe below decodes a single picture at that size.
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        // A stream whose header gives no size (0x0) passes here and is checked again after the
        // probe.
        const AVCodecParameters* parameters = format_->streams[i]->codecpar;
        if (parameters->codec_type == AVMEDIA_TYPE_VIDEO &&
            (parameters->width != 0 || parameters->height != 0) &&
            !SizeAllowed(parameters->width, parameters->height)) {
            return Fail(fmt::format("the video's size {}x{} is over the {}x{} allowed",
                                    parameters->width, parameters->height, MaxSide, MaxSide),
                        0);
        }
    }
    // FFmpeg expects an array with one dictionary per stream, and each remains the caller's to
    // free.
    std::vector<AVDictionary*> probeOptions(format_->nb_streams, nullptr);
    for (AVDictionary*& streamOptions : probeOptions) {
        ffmpeg_.av_dict_set(&streamOptions, "max_pixels", std::to_string(MaxPixels).c_str(), 0);
        ffmpeg_.av_dict_set(&streamOptions, "threads", "1", 0);
    }
    int code = ffmpeg_.avformat_find_stream_info(format_, probeOptions.data());
    for (AVDictionary*& streamOptions : probeOptions) ffmpeg_.av_dict_free(&streamOptions);
    if (code < 0) return Fail("cannot read the video's streams", code);

    // The two -1 values ask for no particular stream and no related one. The call also fills
    // decoder_, which stays null if this FFmpeg build cannot decode the stream.
    stream_ = ffmpeg_.av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder_, 0);
    if (stream_ < 0 || !decoder_) return Fail("the source holds no playable video stream", 0);
    const AVStream* stream = format_->streams[stream_];
    // Stricter than the first check: after the probe a size of 0x0 is refused too.
    if (!SizeAllowed(stream->codecpar->width, stream->codecpar->height)) {
        return Fail(fmt::format("the video's size {}x{} is not supported", stream->codecpar->width,
                                stream->codecpar->height),
                    0);
    }
    // The container counts in units of 1/AV_TIME_BASE second, the stream in its own time base: a
    // duration of 180,000 at 1/90,000 is 2 s.
    const double containerSeconds = format_->duration == AV_NOPTS_VALUE
                                        ? 0.0
                                        : static_cast<double>(format_->duration) / AV_TIME_BASE;
    const double streamSeconds =
        stream->duration == AV_NOPTS_VALUE
            ? 0.0
            : static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    // The larger claim counts. When neither is known this is 0, which passes the limit below and
    // turns off the truncation test in Ended.
    const double claimed = std::max(containerSeconds, streamSeconds);
    claimedSeconds_ = claimed;
    if (claimed > MaxSeconds) {
        return Fail(fmt::format("the video claims to last {:.0f} s, more than the {:.0f} s allowed",
                                claimed, MaxSeconds),
                    0);
    }
    return true;
}

bool VideoDecoder::StartDecoder() {
    const AVStream* stream = format_->streams[stream_];
    codec_ = ffmpeg_.avcodec_alloc_context3(decoder_);
    if (!codec_) return Fail("cannot start the video decoder: out of memory", 0);
    // Copies the size, pixel format and codec setup data from the container; many codecs cannot
    // start without them.
    ffmpeg_.avcodec_parameters_to_context(codec_, stream->codecpar);
    codec_->thread_count = 1;
    // Also a picture that changes its size inside the stream stays within the cap.
    codec_->max_pixels = MaxPixels;
    if (const int code = ffmpeg_.avcodec_open2(codec_, decoder_, nullptr); code < 0) {
        return Fail("cannot start the video decoder", code);
    }
    timeBase_ = av_q2d(stream->time_base);
    const AVRational rate =
        stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    // A rate of 25/1 is inverted to 1/25, or 0.04 s a picture. Without a usable rate the duration
    // keeps its previous value.
    if (rate.num > 0 && rate.den > 0) frameDuration_ = av_q2d(av_inv_q(rate));
    picture_ = ffmpeg_.av_frame_alloc();
    packet_ = ffmpeg_.av_packet_alloc();
    if (!picture_ || !packet_) return Fail("cannot start the video decoder: out of memory", 0);
    return true;
}

VideoDecoder::Result VideoDecoder::NextFrame(DecodedFrame& frame) {
    if (!codec_) {
        error_ = "the video is not open";
        return Result::Error;
    }
    // Pictures are taken out before packets are put in: one packet may yield none or several, and
    // EAGAIN means the codec needs more input.
    for (;;) {
        int code = ffmpeg_.avcodec_receive_frame(codec_, picture_);
        if (code == 0) {
            const bool converted = ConvertFrame(frame);
            ffmpeg_.av_frame_unref(picture_);
            return converted ? Result::Frame : Result::Error;
        }
        if (code == AVERROR_EOF || (code == AVERROR(EAGAIN) && draining_)) return Ended();
        if (code != AVERROR(EAGAIN)) return Failed("cannot decode the video", code);
        code = ffmpeg_.av_read_frame(format_, packet_);
        if (code == AVERROR_EOF) {
            draining_ = true;
            // A null packet starts draining: the codec hands out the pictures it still holds back,
            // then reports the end.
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
        // Packets of other streams, such as sound, arrive here unread and must be released as
        // well.
        ffmpeg_.av_packet_unref(packet_);
    }
}

// A download cut short or a file copied in part ends long before the length its header
// claims: that is a damaged banner, not a short one to loop.
VideoDecoder::Result VideoDecoder::Ended() {
    const double played = nextTime_;
    // Both margins must be exceeded. A 10 s claim ending at 8.5 s fails (below 9 and 9); a 5 s
    // claim ending at 4.2 s passes, being below 4.5 but not below 4.
    if (claimedSeconds_ > 0.0 && played < claimedSeconds_ * TruncatedShare &&
        played < claimedSeconds_ - 1.0) {
        return Failed(fmt::format("the video is truncated: it ends after {:.1f} s of the {:.1f} s "
                                  "it claims",
                                  played, claimedSeconds_),
                      0);
    }
    return Result::End;
}

bool VideoDecoder::ConvertFrame(DecodedFrame& frame) {
    // Reuses the scaler while size and format stay the same and builds a new one when they change
    // mid-stream.
    scaler_ = ffmpeg_.sws_getCachedContext(
        scaler_, picture_->width, picture_->height, static_cast<AVPixelFormat>(picture_->format),
        width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return Fail("cannot convert the video's pictures", 0);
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
    // A picture without a stamp is placed right after the previous one.
    double time = stamp == AV_NOPTS_VALUE ? nextTime_ : static_cast<double>(stamp) * timeBase_;
    if (firstTime_ < 0.0) firstTime_ = time;
    time -= firstTime_;
    // At 0.04 s a picture, after one at 0.04 nextTime_ is 0.08; a stamp giving 0.02 is below 0.04
    // and becomes 0.08.
    if (time < nextTime_ - frameDuration_) time = nextTime_;  // stamps that run backwards
    frame.time = time;
    nextTime_ = time + frameDuration_;
    return true;
}

bool VideoDecoder::Rewind() {
    if (!format_ || ffmpeg_.av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0) {
        return false;
    }
    // Drops pictures from before the seek and ends draining; otherwise the codec would refuse new
    // packets after the end.
    ffmpeg_.avcodec_flush_buffers(codec_);
    firstTime_ = -1.0;
    nextTime_ = 0.0;
    draining_ = false;
    return true;
}

}  // namespace Desktop
