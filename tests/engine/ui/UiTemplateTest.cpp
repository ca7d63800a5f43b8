/*
 * Writes templates, atlases and pictures into a temporary assets folder, loads them through the
 * resources module and checks the objects, sprites and quads that come out. One shared struct
 * supplies the folder, the runtime, the UI modules and a scene. Layout tests read world rects
 * straight after instantiation, while taps and draw lists need a frame. Atlas tests that ask for
 * sprites directly first bind the atlas to the assets root and a log. Failure tests expect a
 * ResourceError or a placeholder sprite, depending on whether a document or a single sprite is
 * refused.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/AddUiModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "tests/engine/resources/AssetFolder.h"

using namespace Engine;

namespace {

/// A runtime with resources over a throw-away assets folder and the UI modules.
struct UiContent {
    // Declared before the runtime because the resources module is built from its root path; in
    // reverse order, the runtime is destroyed before the folder object.
    TestSupport::AssetFolder assets;
    Runtime runtime;
    Resources& resources;
    Scene& scene;

    UiContent()
        : resources(runtime.AddModule(std::make_unique<Resources>(runtime, assets.Root()))),
          scene(runtime.CreateScene("Test")) {
        AddUiModules(runtime);
    }
};

}  // namespace

TEST(UiTemplate, ScreenWrittenAsATemplateLaysOutAndAnswersTaps) {
    UiContent content;
    content.assets.Write("UI/EndScreen", R"({"template": {
        "name": "End Screen", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas", "referenceResolution": [1080, 1920]}],
        "children": [
          {"name": "Next", "transform": {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
             "pivot": [0.5, 0], "anchoredPosition": [0, 200], "sizeDelta": [400, 120]},
           "components": [{"type": "Image", "shape": "RoundedRectangle", "color": "#33CC66"},
                          {"type": "Button", "targetGraphic": "Next"}],
           "children": [{"name": "Label", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                           "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                         "components": [{"type": "Text", "text": "NEXT", "alignment": "MiddleCenter",
                                         "raycastTarget": false}]}]}]}})");
    GameObject& screen =
        content.resources.Instantiate(*content.resources.LoadTemplate("UI/EndScreen"));
    auto* next = dynamic_cast<RectTransform*>(screen.GetTransform().Find("Next"));
    ASSERT_NE(next, nullptr);
    // 540 x 960 screen, 1080 x 1920 reference: half size, 100 pixels above the bottom centre.
    const Rect area = next->GetWorldRect();
    // The 400 x 120 button becomes 200 x 60 at half size. Its pivot is the middle of its bottom
    // edge, so x is 270 - 200 / 2 = 170, and the anchored offset of 200 becomes y 100.
    EXPECT_NEAR(area.x, 170, 1e-3f);
    EXPECT_NEAR(area.y, 100, 1e-3f);
    EXPECT_NEAR(area.width, 200, 1e-3f);
    EXPECT_NEAR(area.height, 60, 1e-3f);

    int clicks = 0;
    next->GetGameObject().GetComponent<Button>()->onClick.Add([&clicks] { ++clicks; });
    auto& input = content.runtime.GetModule<InputSystem>();
    // The point lies inside the button's rect, x 170 to 370 and y 100 to 160. Press and release
    // are queued together, so one frame must deliver both, in this order, for the click to count.
    input.Enqueue({0, PointerSample::Phase::Down, {270, 130}});
    input.Enqueue({0, PointerSample::Phase::Up, {270, 130}});
    content.runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);

    const auto& items = content.runtime.GetModule<UiDrawList>().items;
    // The canvas object has no graphic of its own, so it adds no quad.
    ASSERT_EQ(items.size(), 2u);  // the button, then its label over it
    EXPECT_EQ(items[0].shape, UiDrawList::Shape::RoundedRectangle);
    // CC in the template's colour is 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(items[0].color.g, 0.8f, 1e-3f);
    ASSERT_TRUE(items[1].image);
}

TEST(UiTemplate, UnknownUiFieldFailsNamingTheFileAndTheField) {
    UiContent content;
    content.assets.Write("UI/Broken",
                         R"({"template": {"name": "Root", "transform": {"type": "RectTransform",
        "anchoredPos": [0, 0]}}})");
    try {
        content.resources.LoadTemplate("UI/Broken");
        // FAIL returns from the test at once. Only ResourceError is caught below, so an exception
        // of another type fails the test as well.
        FAIL() << "the template loaded";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("UI/Broken"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("anchoredPos"), std::string::npos) << error.what();
    }
}

TEST(SpriteAtlas, HandsOutFileAndShapeSpritesAndAPlaceholderForUnknownNames) {
    UiContent content;
    // A 2 x 1 picture: red on the left, blue on the right.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    // The PNG writer opens the file by path and does not create directories, so the folder has to
    // exist first.
    std::filesystem::create_directories(content.assets.Root() / "UI");
    ASSERT_TRUE(
        stbi_write_png((content.assets.Root() / "UI/flag.png").c_str(), 2, 1, 4, pixels, 8));
    content.assets.Write("UI/Atlas", R"({"type": "SpriteAtlas", "sprites": [
        {"name": "flag", "file": "UI/flag.png"},
        {"name": "dot", "shape": "Circle", "color": "#FF8000"}]})");
    auto atlas = content.resources.Load<SpriteAtlas>("UI/Atlas");
    Log log;
    log.OpenFile(content.assets.Root() / "logs");
    atlas->Bind(content.assets.Root().string(), log);

    const auto flag = atlas->GetSprite("flag");
    ASSERT_TRUE(flag->image);
    EXPECT_EQ(flag->image->width, 2);
    EXPECT_EQ(flag->image->rgba[0], 255);  // red first
    // Byte 6 is the blue channel of the second pixel: 4 bytes for the first, then red at 4, green
    // at 5 and blue at 6.
    EXPECT_EQ(flag->image->rgba[6], 255);  // then blue
    EXPECT_FALSE(flag->placeholder);
    // Compares the sprite handles, so a second request has to return the same sprite and not an
    // equal copy.
    EXPECT_EQ(atlas->GetSprite("flag"), flag);  // loaded once

    const auto dot = atlas->GetSprite("dot");
    EXPECT_FALSE(dot->image);
    EXPECT_EQ(dot->shape, UiDrawList::Shape::Circle);
    // 80 in the atlas colour is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(dot->color.g, 0.502f, 1e-3f);

    const auto missing = atlas->GetSprite("coin_icon");
    // An unknown name still yields a sprite with a drawable image, so a caller gets something to
    // show; the flag is what tells it from a real one.
    EXPECT_TRUE(missing->placeholder);
    ASSERT_TRUE(missing->image);
    EXPECT_EQ(missing->image->width, 100);
    EXPECT_EQ(missing->image->height, 100);
    EXPECT_TRUE(atlas->GetSprite("coin_icon")->placeholder);

    // The missing name is logged once, however often it is asked for.
    std::ifstream file(content.assets.Root() / "logs" / "larkspindle.log");
    // The log object is still open at this point, so its line must already have been written out
    // for this read to find it.
    std::stringstream lines;
    lines << file.rdbuf();
    const std::string text = lines.str();
    const size_t first = text.find("coin_icon");
    ASSERT_NE(first, std::string::npos) << text;
    // The name was requested twice above. Searching from one character past the first match finds
    // any second mention, whether in the same line or in a later one.
    EXPECT_EQ(text.find("coin_icon", first + 1), std::string::npos) << text;
}

TEST(SpriteAtlas, ImageShowsTheAtlasSpriteItNames) {
    UiContent content;
    content.assets.Write(
        "UI/Atlas", R"({"type": "SpriteAtlas", "sprites": [{"name": "dot", "shape": "Circle"}]})");
    content.assets.Write("UI/Icon",
                         R"({"template": {"name": "Canvas", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas"}],
        "children": [{"name": "Icon", "transform": {"type": "RectTransform"},
                      "components": [{"type": "Image", "atlas": "UI/Atlas", "spriteName": "dot"}]}]}})");
    content.resources.Instantiate(*content.resources.LoadTemplate("UI/Icon"));
    // The test never binds the atlas or asks it for a sprite itself: the image's atlas path and
    // sprite name alone have to bring the circle into the draw list during this frame.
    content.runtime.RunFrame(1.0 / 60.0);
    const auto& items = content.runtime.GetModule<UiDrawList>().items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].shape, UiDrawList::Shape::Circle);
}

TEST(UiTemplate, CopiesAndInstancesOfRectsKeepTheirLayoutAndTakeTheGivenPosition) {
    UiContent content;
    content.assets.Write("UI/Coin",
                         R"({"template": {"name": "Coin", "transform": {"type": "RectTransform",
        "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [40, 30]},
        "components": [{"type": "Image"}]}})");
    auto& canvas = RectTransform::Create(content.scene, "Canvas");
    Canvas& made = canvas.GetGameObject().AddComponent<Canvas>();
    made.referenceResolution = {540, 960};
    // No frame runs in this test, so the canvas is fitted by hand. Reference and screen are both
    // 540 x 960, which makes canvas units equal to pixels in the checks below.
    made.FitToScreen();
    InstantiateOptions under;
    under.parent = &canvas;
    GameObject& original =
        content.resources.Instantiate(*content.resources.LoadTemplate("UI/Coin"), under);
    InstantiateOptions at = under;
    // Starts from the options with the canvas as parent and adds a world position, which has to
    // win over the anchored position of 100, 100 that the template and the original carry. One
    // copy comes from the template, the other from the live object.
    at.position = Vector3(300, 500, 0);

    GameObject* copies[] = {
        &content.resources.Instantiate(*content.resources.LoadTemplate("UI/Coin"), at),
        &content.resources.Instantiate(original, at)};
    for (GameObject* copy : copies) {
        auto* rect = dynamic_cast<RectTransform*>(&copy->GetTransform());
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->GetSizeDelta(), Vector2(40, 30));
        EXPECT_NEAR(rect->GetWorldRect().Center().x, 300, 1e-3f);
        EXPECT_NEAR(rect->GetWorldRect().Center().y, 500, 1e-3f);
    }
    // The original stays where the template put it, so instantiating from a live object must not
    // move its source.
    EXPECT_NEAR(dynamic_cast<RectTransform&>(original.GetTransform()).GetWorldRect().Center().x,
                100, 1e-3f);
}

// An edited atlas cannot make the game read an image outside its assets folder, even one that
// is there to be read.
TEST(SpriteAtlas, ImageFilesOutsideTheAssetsFolderAreNeverRead) {
    UiContent content;
    const unsigned char pixel[] = {255, 0, 0, 255};
    std::filesystem::create_directories(content.assets.Root() / "UI");
    // A sibling of the assets folder, named after it so that the file belongs to this folder's
    // test. It really exists while the sprites are requested, so a placeholder means the path was
    // refused, not that the file was missing.
    const auto outside = content.assets.Root().parent_path() /
                         (content.assets.Root().filename().string() + "-outside.png");
    ASSERT_TRUE(stbi_write_png(outside.c_str(), 1, 1, 4, pixel, 4));
    ASSERT_TRUE(stbi_write_png((content.assets.Root() / "UI/inside.png").c_str(), 1, 1, 4, pixel, 4));
    const std::string up = "../" + outside.filename().string();
    content.assets.Write("UI/Atlas", R"({"type": "SpriteAtlas", "sprites": [
        {"name": "inside", "file": "UI/inside.png"},
        {"name": "up", "file": ")" + up + R"("},
        {"name": "absolute", "file": ")" + outside.string() + R"("},
        {"name": "dotted", "file": "UI/../UI/inside.png"}]})");
    auto atlas = content.resources.Load<SpriteAtlas>("UI/Atlas");
    Log log;
    atlas->Bind(content.assets.Root().string(), log);
    // The control case: a plain relative path loads, so the placeholders below are not caused by
    // the PNG data or the binding.
    EXPECT_FALSE(atlas->GetSprite("inside")->placeholder);
    // The dotted path leads back to the picture that has just loaded, yet it is refused too: a
    // parent step in the path is enough, wherever the path ends up.
    for (const char* name : {"up", "absolute", "dotted"}) {
        EXPECT_TRUE(atlas->GetSprite(name)->placeholder) << name;
    }
    std::filesystem::remove(outside);
    EXPECT_THROW(content.resources.AssetFile("../" + outside.filename().string()), ResourceError);
    EXPECT_EQ(content.resources.AssetFile("UI/inside.png"), content.assets.Root() / "UI/inside.png");
}

// A designer file nested without end is refused with a clear error, never a stack overflow.
TEST(UiTemplate, ADeeplyNestedOrHugeDesignerFileIsRefusedWhenItLoads) {
    UiContent content;
    // Opening and closing brackets match, so the document is well formed apart from its depth, and
    // the error has to be about nesting.
    content.assets.Write("UI/Deep", R"({"type": "SpriteAtlas", "sprites": )" +
                                        std::string(100000, '[') + std::string(100000, ']') + "}");
    content.assets.Write("UI/DeepTemplate", R"({"template": {"name": "A", "children": [)" +
                                                std::string(50000, '{') + "]}}");
    try {
        content.resources.Load<SpriteAtlas>("UI/Deep");
        // Unlike FAIL, this records the failure and carries on, so the template check at the end
        // still runs.
        ADD_FAILURE() << "loaded";
    } catch (const ResourceError& error) {
        // The message has to name the file with its extension, although the caller asked for the
        // asset without one.
        EXPECT_NE(std::string(error.what()).find("UI/Deep.json: malformed JSON: nested deeper"),
                  std::string::npos)
            << error.what();
    }
    // The braces here are never closed and have no keys, so the text is malformed besides being
    // deep. Only the error type is checked, since either reason may be reported first.
    EXPECT_THROW(content.resources.LoadTemplate("UI/DeepTemplate"), ResourceError);
}
