#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/ui/UiDrawList.h"

struct _TTF_Font;

namespace Engine {

class Log;

/// TrueType fonts opened once per pixel size, and text rendered with them into pixels. Works
/// without a display. Owned by the UI system; texts borrow it.
class FontLibrary {
  public:
    /// DejaVu Sans from Debian's fonts-dejavu-core.
    static constexpr const char* DefaultFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// Its bold cut, for captions and buttons.
    static constexpr const char* DefaultBoldFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit FontLibrary(Log& log, std::string fontPath = DefaultFontPath,
                         std::string boldFontPath = DefaultBoldFontPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Horizontal placement of the lines of a wrapped text.
    enum class LineAlign { Left, Center, Right };

    /// White text with coverage in alpha (rows bottom-up), wrapped at `wrapWidth` pixels (0: only
    /// at line breaks); nullptr for an empty text or when the font cannot be opened.
    /// `bold` uses the bold cut; `outline` pixels render the glyphs' outline instead, a picture
    /// `outline` pixels larger on every side.
    std::shared_ptr<ImageData> Render(const std::string& text, int pixelSize, int wrapWidth,
                                      LineAlign align, bool bold = false, int outline = 0);
    /// Height in pixels of one line at `pixelSize`, 0 when the font cannot be opened.
    int LineHeight(int pixelSize, bool bold = false);

  private:
    _TTF_Font* FontFor(int pixelSize, bool bold);

    Log& log_;
    std::string fontPath_;
    std::string boldFontPath_;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    bool initialised_ = false;
    bool reportedFailure_ = false;
};

}  // namespace Engine
