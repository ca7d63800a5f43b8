#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/video/DecodedFrame.h"
#include "engine/video/VideoSource.h"

struct AVCodec;
struct AVCodecContext;
struct AVIOContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace Desktop {

using Engine::DecodedFrame;
using Engine::VideoSource;

class FfmpegLibrary;

/// Reads the pictures of one video source with FFmpeg: a local file or a video in memory, never
/// a network address (downloads go through the web client first). Only Matroska/WebM and MP4
/// containers are read, and a video larger than MaxSide x MaxSide or longer than MaxSeconds is
/// refused before a picture of it is decoded. Every picture is scaled to a fixed output size.
/// Used from one thread at a time; blocking calls give up when the `cancel` flag given to Open
/// is raised.
class VideoDecoder {
  public:
    /// What NextFrame found.
    enum class Result { Frame, End, Error };

    /// The largest width and height of a picture the decoder accepts.
    static constexpr int MaxSide = 4096;
    /// The longest video the decoder accepts, in seconds: banners last a few.
    static constexpr double MaxSeconds = 600.0;

    /// Pictures are scaled to `width` x `height`; FFmpeg is the process's shared library table,
    /// loaded here when this is the first decoder.
    VideoDecoder(int width, int height);
    /// The same, calling FFmpeg through `ffmpeg`, which must outlive the decoder.
    VideoDecoder(int width, int height, const FfmpegLibrary& ffmpeg);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Opens `source` and its video stream; returns an empty string on success, otherwise what
    /// went wrong. `cancel` must outlive the decoder.
    std::string Open(const VideoSource& source, const std::atomic<bool>& cancel);
    /// Decodes the next picture into `frame` (its time counted from the stream's first
    /// picture). On Error, `Error()` tells why.
    Result NextFrame(DecodedFrame& frame);
    /// Goes back to the first picture; false when the source cannot seek (reopen it instead).
    bool Rewind();
    /// The reason of the last failure.
    const std::string& Error() const { return error_; }
    /// Seconds one picture lasts, from the stream's frame rate (1/25 when it has none).
    double FrameDuration() const { return frameDuration_; }

  private:
    struct MemoryReader;

    void Close();
    /// Opens the container of `source` into format_; false (with error_ set) when it cannot.
    bool OpenContainer(const VideoSource& source, const std::atomic<bool>& cancel);
    /// Finds the video stream and checks its size and length before anything is decoded.
    bool FindVideoStream();
    /// Starts the decoder of the stream found.
    bool StartDecoder();
    /// Notes why the decoder stopped (with FFmpeg's text for `code` when it is negative).
    bool Fail(const std::string& what, int code);
    Result Failed(const std::string& what, int code);
    /// The end of the pictures: End, or Error when the video stops well short of its length.
    Result Ended();
    bool ConvertFrame(DecodedFrame& frame);

    const FfmpegLibrary& ffmpeg_;
    int width_;
    int height_;
    std::unique_ptr<MemoryReader> reader_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* picture_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    const AVCodec* decoder_ = nullptr;
    double timeBase_ = 0.0;
    double frameDuration_ = 1.0 / 25.0;
    double claimedSeconds_ = 0.0;  // the length the container states; 0 when it states none
    double firstTime_ = -1.0;
    double nextTime_ = 0.0;
    bool draining_ = false;
    std::string error_;
};

}  // namespace Desktop
