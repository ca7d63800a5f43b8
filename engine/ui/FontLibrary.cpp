#include "engine/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace Engine {

FontLibrary::FontLibrary(Log& log, std::string fontPath, std::string boldFontPath)
    : log_(log), fontPath_(std::move(fontPath)), boldFontPath_(std::move(boldFontPath)) {
    // Counted by SDL_ttf, so several libraries (tests make many runtimes) can coexist.
    initialised_ = TTF_Init() == 0;
    if (!initialised_) log_.Error("Text: cannot start the font engine: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

TTF_Font* FontLibrary::FontFor(int pixelSize, bool bold) {
    if (!initialised_ || pixelSize <= 0) return nullptr;
    const std::pair key{pixelSize, bold};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = bold ? boldFontPath_ : fontPath_;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    // A missing bold cut falls back to the regular one rather than drawing nothing.
    if (!font && bold) return FontFor(pixelSize, false);
    if (!font) {
        if (!reportedFailure_)
            log_.Error("Text: cannot open font '{}': {}", path, TTF_GetError());
        reportedFailure_ = true;
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

int FontLibrary::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = FontFor(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : 0;
}

std::shared_ptr<ImageData> FontLibrary::Render(const std::string& text, int pixelSize,
                                               int wrapWidth, LineAlign align, bool bold,
                                               int outline) {
    if (text.empty()) return nullptr;
    TTF_Font* font = FontFor(pixelSize, bold);
    if (!font) return nullptr;
    // The outline is a state of the shared font: set for this picture only.
    struct OutlineScope {
        TTF_Font* font;
        ~OutlineScope() { TTF_SetFontOutline(font, 0); }
    } outlineScope{font};
    TTF_SetFontOutline(font, std::max(0, outline));
    TTF_SetFontWrappedAlign(font, align == LineAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == LineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                               : TTF_WRAPPED_ALIGN_RIGHT);
    const SDL_Color white{255, 255, 255, 255};
    // Wrapped rendering makes the picture as wide as the wrap width; a text that fits on one
    // line is rendered tight so that its box can align it.
    int lineWidth = 0;
    const bool oneLine = text.find('\n') == std::string::npos &&
                         TTF_SizeUTF8(font, text.c_str(), &lineWidth, nullptr) == 0 &&
                         (wrapWidth <= 0 || lineWidth <= wrapWidth);
    SDL_Surface* rendered =
        oneLine ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                 static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!rendered) return nullptr;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return nullptr;

    auto image = std::make_shared<ImageData>();
    image->width = surface->w;
    image->height = surface->h;
    image->rgba.resize(static_cast<size_t>(surface->w) * surface->h * 4);
    SDL_LockSurface(surface);
    const size_t row = static_cast<size_t>(surface->w) * 4;
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        // Surfaces are top row first; the draw list wants the bottom row first.
        std::copy_n(pixels + static_cast<size_t>(surface->h - 1 - y) * surface->pitch, row,
                    image->rgba.data() + y * row);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace Engine
