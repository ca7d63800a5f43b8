#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using UiTest::UiTestScene;

namespace {

/// Two full-screen root canvases, Upper (sorting order 1) over Lower (order 0), each with one
/// full-screen image named after it whose red channel tells it apart in the draw list. A first
/// frame has run, so the order is already kept.
struct TwoCanvases {
    UiTestScene ui;
    Canvas& lower = UiTestScene::MakeCanvas(ui.scene, "LowerCanvas", 540, 960);
    Canvas& upper = UiTestScene::MakeCanvas(ui.scene, "UpperCanvas", 540, 960);
    Image& lowerImage = ui.AddImage("Lower", *lower.GetRectTransform(), 0, 0, 540, 960);
    Image& upperImage = ui.AddImage("Upper", *upper.GetRectTransform(), 0, 0, 540, 960);

    TwoCanvases() {
        ui.canvas.GetGameObject().SetActive(false);  // the scene's own canvas stays out of it
        upper.sortingOrder = 1;
        lowerImage.color = {0.25f, 0, 0, 1};
        upperImage.color = {0.5f, 0, 0, 1};
        ui.Frame();
    }

    /// Name of the topmost object at the screen's centre.
    std::string Topmost() {
        GameObject* hit = ui.events.Raycast({270, 480});
        return hit ? hit->GetName() : "nothing";
    }
};

/// The red channel each image is drawn with.
float RedOf(const std::string& name) {
    return name == "Lower" ? 0.25f : name == "Upper" ? 0.5f : 1.0f;
}

}  // namespace

TEST(CanvasRegistry, KeptOrderFollowsChangesMadeBetweenFrames) {
    struct ChangeCase {
        const char* name;
        std::function<void(TwoCanvases&)> change;
        std::string topmost;
    };
    const ChangeCase cases[] = {
        {"nothing changed", [](TwoCanvases&) {}, "Upper"},
        {"upper sorted below", [](TwoCanvases& f) { f.upper.sortingOrder = -1; }, "Lower"},
        {"upper canvas disabled", [](TwoCanvases& f) { f.upper.SetEnabled(false); }, "Lower"},
        {"upper object deactivated",
         [](TwoCanvases& f) { f.upper.GetGameObject().SetActive(false); }, "Lower"},
        {"upper destroyed",
         [](TwoCanvases& f) {
             f.upper.GetGameObject().Destroy();
             f.ui.Frame();
         },
         "Lower"},
        {"a new canvas above both",
         [](TwoCanvases& f) {
             Canvas& top = UiTestScene::MakeCanvas(f.ui.scene, "TopCanvas", 540, 960);
             top.sortingOrder = 2;
             f.ui.AddImage("Top", *top.GetRectTransform(), 0, 0, 540, 960);
         },
         "Top"},
        {"lower nested inside upper, drawn after upper's image",
         [](TwoCanvases& f) { f.lower.GetTransform().SetParent(f.upper.GetRectTransform()); },
         "Lower"},
        {"upper re-enabled after a frame without it",
         [](TwoCanvases& f) {
             f.upper.SetEnabled(false);
             f.ui.Frame();
             f.upper.SetEnabled(true);
         },
         "Upper"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TwoCanvases f;
        c.change(f);
        EXPECT_EQ(f.Topmost(), c.topmost);
        f.ui.Frame();
        ASSERT_FALSE(f.ui.drawList.items.empty());
        // What is hit first is what is drawn last.
        EXPECT_EQ(f.ui.drawList.items.back().color.r, RedOf(c.topmost));
    }
}
