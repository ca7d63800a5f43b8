/*
 * Fills a table of FFmpeg function pointers at run time with dlopen and dlsym. The constructor
 * opens the four libraries first and resolves the functions from their handles second; the first
 * failure stops the work, leaves its text in error_ and empties the table again. Code that uses
 * the table must therefore check IsLoaded() before calling through it. Shared() keeps one table
 * for the process, while a table built directly closes its handles in its destructor.
 */
#include "platform/desktop/FfmpegLibrary.h"

#include <dlfcn.h>

#include <libavutil/macros.h>

namespace Desktop {

namespace {

// dlerror() gives null when no error is pending, which a std::string cannot be built from. Reading
// the error also clears it, so this is called once per failure.
std::string LoaderError() {
    const char* text = dlerror();
    return text ? text : "unknown loader error";
}

}  // namespace

FfmpegLibrary::Names FfmpegLibrary::BuildNames() {
    // AV_STRINGIFY expands the version macro before quoting it: a major version of 58 gives
    // "libavutil.so.58". The major number ties the library to the binary interface the headers
    // describe.
    return {"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
            "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
            "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
            "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
}

const FfmpegLibrary& FfmpegLibrary::Shared() {
    // Never destroyed: a decoder thread may still be inside FFmpeg while the process exits.
    static const FfmpegLibrary* const shared = new FfmpegLibrary(BuildNames());
    return *shared;
}

FfmpegLibrary::FfmpegLibrary(const Names& names) {
    if (!OpenLibraries(names) || !ResolveFunctions()) {
        // Drops the pointers resolved before the failure, so that no half-filled table remains.
        // error_ is kept, and that is what makes IsLoaded() false.
        Unload();
        return;
    }
    // Failures reach the caller as the decoder's own messages; FFmpeg's console chatter about
    // the streams it reads would only clutter the game's output.
    av_log_set_level(AV_LOG_FATAL);
}

FfmpegLibrary::~FfmpegLibrary() {
    Unload();
}

bool FfmpegLibrary::OpenLibraries(const Names& names) {
    // The order must match the Library enum: the loop index becomes the index into handles_ by
    // which ForEachFunction names a function's library.
    const std::array<const std::string*, LibraryCount> files{&names.util, &names.codec,
                                                             &names.format, &names.scale};
    for (size_t library = 0; library < files.size(); ++library) {
        // Never unmapped again: FFmpeg's libraries keep what their start-up allocated for the
        // life of the process, and a table that failed half-way must not take that with it.
        handles_[library] = dlopen(files[library]->c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handles_[library]) {
            error_ = "cannot load FFmpeg: " + LoaderError();
            return false;
        }
    }
    return true;
}

template <class Function>
bool FfmpegLibrary::Resolve(void* library, const char* name, Function& function) {
    // Clears an error left by an earlier call, so that the text read below belongs to this lookup.
    dlerror();
    void* address = dlsym(library, name);
    if (!address) {
        error_ = "cannot load FFmpeg: " + LoaderError();
        return false;
    }
    function = reinterpret_cast<Function>(address);
    return true;
}

// Loading and unloading both walk this list, so a function added here is resolved and nulled
// alike. Each name must belong to the member beside it, because Resolve casts the address it finds
// to that member's type without a check.
template <class Visit>
void FfmpegLibrary::ForEachFunction(Visit&& visit) {
    visit(Util, "av_log_set_level", av_log_set_level);
    visit(Util, "av_strerror", av_strerror);
    visit(Util, "av_dict_set", av_dict_set);
    visit(Util, "av_dict_free", av_dict_free);
    visit(Util, "av_frame_alloc", av_frame_alloc);
    visit(Util, "av_frame_free", av_frame_free);
    visit(Util, "av_frame_unref", av_frame_unref);
    visit(Util, "av_malloc", av_malloc);
    visit(Util, "av_freep", av_freep);

    visit(Codec, "av_packet_alloc", av_packet_alloc);
    visit(Codec, "av_packet_free", av_packet_free);
    visit(Codec, "av_packet_unref", av_packet_unref);
    visit(Codec, "avcodec_alloc_context3", avcodec_alloc_context3);
    visit(Codec, "avcodec_free_context", avcodec_free_context);
    visit(Codec, "avcodec_parameters_to_context", avcodec_parameters_to_context);
    visit(Codec, "avcodec_open2", avcodec_open2);
    visit(Codec, "avcodec_send_packet", avcodec_send_packet);
    visit(Codec, "avcodec_receive_frame", avcodec_receive_frame);
    visit(Codec, "avcodec_flush_buffers", avcodec_flush_buffers);

    visit(Format, "avformat_alloc_context", avformat_alloc_context);
    visit(Format, "avformat_open_input", avformat_open_input);
    visit(Format, "avformat_find_stream_info", avformat_find_stream_info);
    visit(Format, "avformat_close_input", avformat_close_input);
    visit(Format, "av_find_best_stream", av_find_best_stream);
    visit(Format, "av_read_frame", av_read_frame);
    visit(Format, "av_seek_frame", av_seek_frame);
    visit(Format, "avio_alloc_context", avio_alloc_context);
    visit(Format, "avio_context_free", avio_context_free);

    visit(Scale, "sws_getCachedContext", sws_getCachedContext);
    visit(Scale, "sws_scale", sws_scale);
    visit(Scale, "sws_freeContext", sws_freeContext);
}

bool FfmpegLibrary::ResolveFunctions() {
    bool resolved = true;
    ForEachFunction([&](int library, const char* name, auto& function) {
        // The walk cannot be stopped early, but once resolved is false the && skips the remaining
        // lookups, so error_ names the first function missing.
        resolved = resolved && Resolve(handles_[library], name, function);
    });
    return resolved;
}

void FfmpegLibrary::Unload() {
    ForEachFunction([](int, const char*, auto& function) { function = nullptr; });
    for (void*& handle : handles_) {
        // Handles are null from the first library that failed to open onwards. Nulling the others
        // after closing lets the destructor run this again after a failed load without closing a
        // handle twice.
        if (handle) dlclose(handle);
        handle = nullptr;
    }
}

}  // namespace Desktop
