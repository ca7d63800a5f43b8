#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/Asset.h"
#include "engine/resources/FieldCodec.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Log;

/// A designer list of named sprites: each is an image file under assets/ (PNG and the other
/// formats stb_image reads) or a drawn shape with a colour. Asking for a name it lacks hands
/// out a blank placeholder and logs the name once.
class SpriteAtlas : public Asset {
  public:
    /// One named sprite of the atlas.
    struct Entry {
        std::string name;
        /// Image file relative to the assets folder ("UI/coin.png"); empty for a drawn shape.
        std::string file;
        UiDrawList::Shape shape = UiDrawList::Shape::Rectangle;
        Color color = Color::White();

        static void DescribeFields(auto& fields) {
            fields.Field("name", &Entry::name);
            fields.Field("file", &Entry::file);
            fields.Field("shape", &Entry::shape);
            fields.Field("color", &Entry::color);
        }
    };

    std::vector<Entry> sprites;

    /// Sets the folder image files are read from (else $LARKSPINDLE_ASSETS, else "assets") and
    /// where missing sprites are logged. The first binding stays: an atlas is shared by every
    /// image that loaded the same path.
    void Bind(std::string assetsRoot, Log& log);
    /// True once Bind was called.
    bool IsBound() const { return log_ != nullptr; }

    /// True when the atlas names `name`.
    bool HasSprite(const std::string& name) const;
    /// The sprite called `name`, or the placeholder when there is none (logged once per name).
    std::shared_ptr<const Sprite> GetSprite(const std::string& name) const;
    /// The blank 100 x 100 stand-in for unknown names.
    static std::shared_ptr<const Sprite> MakePlaceholder(const std::string& name);

    static void DescribeFields(auto& fields) { fields.Field("sprites", &SpriteAtlas::sprites); }

  private:
    std::shared_ptr<const Sprite> Build(const Entry& entry) const;
    std::string AssetsRoot() const;

    std::string assetsRoot_;
    Log* log_ = nullptr;
    mutable std::map<std::string, std::shared_ptr<const Sprite>> cache_;
    mutable std::set<std::string> reportedMissing_;
};

}  // namespace Engine
