#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/video/DecodedFrame.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace Engine {

class FfmpegLibrary;

/// Reads the pictures of one video source with FFmpeg: a local file, or an http or https
/// address (no other protocol is ever opened, also not from inside a playlist). Every picture
/// is scaled to a fixed output size. Used from one thread at a time; blocking calls give up
/// when the `cancel` flag given to Open is raised.
class VideoDecoder {
  public:
    /// What NextFrame found.
    enum class Result { Frame, End, Error };

    /// Pictures are scaled to `width` x `height`; FFmpeg is the process's shared library table,
    /// loaded here when this is the first decoder.
    VideoDecoder(int width, int height);
    /// The same, calling FFmpeg through `ffmpeg`, which must outlive the decoder.
    VideoDecoder(int width, int height, const FfmpegLibrary& ffmpeg);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Opens `source` and its video stream; returns an empty string on success, otherwise what
    /// went wrong. `cancel` must outlive the decoder; network waits end `timeoutSeconds` after
    /// the last byte arrived.
    std::string Open(const std::string& source, const std::atomic<bool>& cancel,
                     double timeoutSeconds);
    /// Decodes the next picture into `frame` (its time counted from the stream's first
    /// picture). On Error, `Error()` tells why.
    Result NextFrame(DecodedFrame& frame);
    /// Goes back to the first picture; false when the source cannot seek (reopen it instead).
    bool Rewind();
    /// The reason of the last failure.
    const std::string& Error() const { return error_; }
    /// Seconds one picture lasts, from the stream's frame rate (1/25 when it has none).
    double FrameDuration() const { return frameDuration_; }

    /// True for the sources this decoder accepts: an http or https address, or a path without
    /// a scheme.
    static bool IsAllowedSource(const std::string& source);

  private:
    void Close();
    /// Notes why the decoder stopped (with FFmpeg's text for `code` when it is negative).
    bool Fail(const std::string& what, int code);
    Result Failed(const std::string& what, int code);
    bool ConvertFrame(DecodedFrame& frame);

    const FfmpegLibrary& ffmpeg_;
    int width_;
    int height_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* picture_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    double timeBase_ = 0.0;
    double frameDuration_ = 1.0 / 25.0;
    double firstTime_ = -1.0;
    double nextTime_ = 0.0;
    bool draining_ = false;
    std::string error_;
};

}  // namespace Engine
