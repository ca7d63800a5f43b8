#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <string>

namespace Desktop {

/// The FFmpeg functions the video decoder calls, taken from FFmpeg's shared libraries when the
/// first video opens. The game is built against FFmpeg's headers only: its decoders pull in
/// a dozen codec libraries that a game which never plays a video would map for nothing.
class FfmpegLibrary {
  public:
    /// The file names of the four libraries, in the order they load.
    struct Names {
        std::string util;
        std::string codec;
        std::string format;
        std::string scale;
    };

    /// The sonames of the FFmpeg this game was compiled against.
    static Names BuildNames();
    /// The process's table, loaded from BuildNames() by the first caller on any thread; loaded
    /// once, also when that failed.
    static const FfmpegLibrary& Shared();

    /// Loads the libraries `names` and resolves every function; Error() tells what was missing.
    explicit FfmpegLibrary(const Names& names);
    ~FfmpegLibrary();
    FfmpegLibrary(const FfmpegLibrary&) = delete;
    FfmpegLibrary& operator=(const FfmpegLibrary&) = delete;

    /// True when every library and function was found; otherwise every function is null.
    bool IsLoaded() const { return error_.empty(); }
    /// Which library or function could not be found; empty when loaded.
    const std::string& Error() const { return error_; }

    decltype(&::av_log_set_level) av_log_set_level = nullptr;
    decltype(&::av_strerror) av_strerror = nullptr;
    decltype(&::av_dict_set) av_dict_set = nullptr;
    decltype(&::av_dict_free) av_dict_free = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::av_frame_unref) av_frame_unref = nullptr;
    decltype(&::av_malloc) av_malloc = nullptr;
    decltype(&::av_freep) av_freep = nullptr;

    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_packet_unref) av_packet_unref = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
    decltype(&::avcodec_flush_buffers) avcodec_flush_buffers = nullptr;

    decltype(&::avformat_alloc_context) avformat_alloc_context = nullptr;
    decltype(&::avformat_open_input) avformat_open_input = nullptr;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
    decltype(&::avformat_close_input) avformat_close_input = nullptr;
    decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
    decltype(&::av_read_frame) av_read_frame = nullptr;
    decltype(&::av_seek_frame) av_seek_frame = nullptr;
    decltype(&::avio_alloc_context) avio_alloc_context = nullptr;
    decltype(&::avio_context_free) avio_context_free = nullptr;

    decltype(&::sws_getCachedContext) sws_getCachedContext = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;

  private:
    /// Opens every library; false (with error_ set) at the first one missing.
    bool OpenLibraries(const Names& names);
    /// Resolves every function; false (with error_ set) at the first one missing.
    bool ResolveFunctions();
    /// Points `function` at `name` in `library`; false when it has none.
    template <class Function>
    bool Resolve(void* library, const char* name, Function& function);
    /// Calls `visit(library, name, function)` for every function of the table, with the
    /// library that holds it.
    template <class Visit>
    void ForEachFunction(Visit&& visit);
    /// Nulls every function and closes the libraries opened.
    void Unload();

    enum Library { Util, Codec, Format, Scale, LibraryCount };
    std::array<void*, LibraryCount> handles_{};
    std::string error_;
};

}  // namespace Desktop
