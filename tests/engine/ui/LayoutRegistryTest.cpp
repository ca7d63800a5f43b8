/*
 * Checks the UI system's frame layout by applying the same changes to two separate runtimes, one
 * laid out by UiSystem and one by a plain walk over its canvases, and comparing them node by node
 * after a frame. A World addresses its objects by index and a Mirror pairs two Worlds, so a change
 * has to create objects in the same order in both for the indices to agree. RandomChanges draws
 * its random values before handing a change to the Mirror, so both copies receive the same ones.
 * The second test runs a table of named changes on a fixed set of panels instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/LayoutReference.h"

using namespace Engine;
using UiTest::LayoutReference;

namespace {

/// One runtime holding a UI whose objects are known by index, so that a second one can be
/// changed the same way.
struct World {
    Runtime runtime;
    Scene& scene;
    // Entries are only appended, so an index keeps its meaning after its object is destroyed and
    // two worlds can be compared index by index. Callers test what they look up for null, since
    // the object may be gone.
    std::vector<Handle<GameObject>> nodes;

    /// With `laidOutByUi` the UI system lays the canvases out in every frame; without it, the
    /// test walks them.
    explicit World(bool laidOutByUi) : scene(runtime.CreateScene("Layout")) {
        runtime.GetScreen().width = 540;
        runtime.GetScreen().height = 960;
        if (laidOutByUi) {
            // The draw list goes in first, since the UI system's constructor takes a reference to
            // it.
            auto& drawList = runtime.AddModule(std::make_unique<UiDrawList>());
            runtime.AddModule(std::make_unique<UiSystem>(runtime, drawList));
        }
    }

    GameObject* Object(size_t index) const { return nodes.at(index).Get(); }
    Transform* TransformAt(size_t index) const {
        GameObject* object = Object(index);
        return object ? &object->GetTransform() : nullptr;
    }
    RectTransform* RectAt(size_t index) const { return RectTransform::Of(TransformAt(index)); }

    size_t AddRect(Transform* parent) {
        // Name() runs before the vector grows, so the number in the name equals the index
        // returned: the first object is "Node 0" at index 0.
        nodes.emplace_back(&RectTransform::Create(scene, Name(), parent).GetGameObject());
        return nodes.size() - 1;
    }
    size_t AddPlain(Transform* parent) {
        nodes.emplace_back(&scene.CreateGameObject(Name(), parent));
        return nodes.size() - 1;
    }
    Canvas& AddCanvas(Vector2 reference, float match) {
        auto& canvas = Object(AddRect(nullptr))->AddComponent<Canvas>();
        canvas.referenceResolution = reference;
        canvas.matchWidthOrHeight = match;
        return canvas;
    }

  private:
    std::string Name() const { return "Node " + std::to_string(nodes.size()); }
};

/// The same UI twice: `live` laid out by the UI system's pass over the controllers it keeps,
/// `reference` by walking every object of every canvas, children first.
struct Mirror {
    World live{true};
    World reference{false};

    /// Applies one change to both copies.
    void Both(const std::function<void(World&)>& change) {
        // The callback runs twice, so it must receive random values as captures; drawing them
        // inside would give each copy different ones.
        change(live);
        change(reference);
    }

    // The reference world has no UI system, so its canvases are walked by hand just before its
    // frame runs. Both runtimes advance by the same step.
    void Frame() {
        live.runtime.RunFrame(1.0 / 60.0);
        LayoutReference::WalkCanvases(reference.runtime);
        reference.runtime.RunFrame(1.0 / 60.0);
    }

    /// Lays out the subtree of node `index` at once in both copies.
    void ForceRebuild(size_t index) {
        RectTransform* liveRect = live.RectAt(index);
        RectTransform* referenceRect = reference.RectAt(index);
        // Skips both copies if either lacks the rect, so neither is laid out alone; a node alive
        // in just one copy is reported by Same().
        if (!liveRect || !referenceRect) return;
        LayoutRebuilder::ForceRebuildLayoutImmediate(*liveRect);
        LayoutReference::WalkFrom(*referenceRect);
    }

    /// Every rectangle and position equal in both copies, and every rectangle equal to one
    /// derived afresh. Later objects (mostly deeper ones) are read first, so that a kept rect
    /// below a changed one is read before anything above it is asked again.
    testing::AssertionResult Same() const {
        if (live.nodes.size() != reference.nodes.size())
            return testing::AssertionFailure() << "node counts differ";
        // The test comes before the decrement, so the unsigned index counts down to 0 without
        // wrapping: three nodes are read as 2, 1, 0.
        for (size_t i = live.nodes.size(); i-- > 0;) {
            const Transform* a = live.TransformAt(i);
            const Transform* b = reference.TransformAt(i);
            const std::string node = "node " + std::to_string(i) + ": ";
            if (!a != !b) return testing::AssertionFailure() << node << "alive in one copy only";
            if (!a) continue;
            if (a->GetLocalPosition() != b->GetLocalPosition())
                return testing::AssertionFailure() << node << "local positions differ";
            const RectTransform* ra = RectTransform::Of(a);
            const RectTransform* rb = RectTransform::Of(b);
            if (!ra != !rb) return testing::AssertionFailure() << node << "transform kinds differ";
            if (!ra) continue;
            if (ra->GetAnchorMin() != rb->GetAnchorMin() ||
                ra->GetAnchorMax() != rb->GetAnchorMax() || ra->GetPivot() != rb->GetPivot())
                return testing::AssertionFailure() << node << "anchors or pivots differ";
            if (ra->GetSizeDelta() != rb->GetSizeDelta())
                return testing::AssertionFailure() << node << "size deltas differ";
            if (ra->GetAnchoredPosition() != rb->GetAnchoredPosition())
                return testing::AssertionFailure() << node << "anchored positions differ";
            // Each copy is held against its own fresh rect before the two are compared, since two
            // kept rects that are out of date in the same way would still match each other.
            if (ra->GetRect() != LayoutReference::FreshRect(*ra) ||
                rb->GetRect() != LayoutReference::FreshRect(*rb))
                return testing::AssertionFailure() << node << "a kept rect is out of date";
            if (ra->GetRect() != rb->GetRect())
                return testing::AssertionFailure() << node << "rects differ";
        }
        return testing::AssertionSuccess();
    }
};

/// Random UI trees and random changes between frames, applied to both copies of a Mirror.
class RandomChanges {
  public:
    RandomChanges(Mirror& mirror, unsigned seed) : mirror_(mirror), rng_(seed) {}

    /// Two root canvases, a rect tree outside any canvas, a plain transform inside a canvas,
    /// then `count` random rect objects with random controllers below them.
    void Build(int count) {
        // These take indices 0 to 3 in this order. Change() depends on it: it spares nodes below 2
        // from being destroyed and uses node % 2 to reach a canvas.
        mirror_.Both([](World& w) {
            w.AddCanvas({1080, 1920}, 0.5f);
            w.AddCanvas({540, 960}, 0.0f);
            w.AddRect(nullptr);
            w.AddPlain(w.TransformAt(0));
        });
        for (int i = 0; i < count; ++i) {
            const size_t parent = Pick(Size());
            mirror_.Both([parent](World& w) { w.AddRect(w.TransformAt(parent)); });
            const size_t made = Size() - 1;
            Reshape(made);
            // Two separate draws at one in four: on average 9 in 16 nodes get no controller, 6 in
            // 16 get one and 1 in 16 gets two.
            if (Chance(4)) AddController(made);
            if (Chance(4)) AddController(made);
        }
    }

    /// One random change.
    void Change() {
        // The node may already be destroyed, so each case that uses it looks it up in the world
        // and leaves it alone when the lookup gives null.
        const size_t node = Pick(Size());
        switch (Pick(20)) {
            case 0: {
                mirror_.Both([node](World& w) {
                    if (GameObject* o = w.Object(node)) o->SetActive(!o->IsActiveSelf());
                });
                break;
            }
            case 1: {
                const size_t parent = Pick(Size() + 1);  // Size(): no parent
                const bool stays = Chance(2);
                mirror_.Both([node, parent, stays](World& w) {
                    Transform* t = w.TransformAt(node);
                    // A null p has two causes: no parent was asked for, or the chosen parent is
                    // gone. Only the first may detach the node. With 50 nodes, parent 50 makes it
                    // a root, while a destroyed parent 12 leaves it where it was.
                    Transform* p = parent < w.nodes.size() ? w.TransformAt(parent) : nullptr;
                    if (t && (p || parent == w.nodes.size())) t->SetParent(p, stays);
                });
                break;
            }
            case 2:
            case 3:
            case 4:
            case 5:
                Reshape(node);
                break;
            case 6:
            case 7:
                AddController(node);
                break;
            case 8: {
                const size_t which = Pick(3);
                mirror_.Both([node, which](World& w) {
                    if (Component* c = NthController(w, node, which))
                        c->SetEnabled(!c->IsEnabled());
                });
                break;
            }
            case 9: {
                const size_t which = Pick(3);
                mirror_.Both([node, which](World& w) {
                    if (Component* c = NthController(w, node, which)) c->Destroy();
                });
                break;
            }
            case 10:
            case 11:
                Retune(node);
                break;
            case 12: {
                mirror_.Both([node](World& w) {
                    if (Transform* t = w.TransformAt(node)) t->SetAsLastSibling();
                });
                break;
            }
            case 13: {
                static constexpr int sizes[][2] = {{540, 960}, {600, 800}, {1080, 1920}};
                const auto& size = sizes[Pick(3)];
                mirror_.Both([&size](World& w) {
                    w.runtime.GetScreen().width = size[0];
                    w.runtime.GetScreen().height = size[1];
                });
                break;
            }
            case 14: {
                if (node < 2) break;  // the canvases stay
                mirror_.Both([node](World& w) {
                    if (GameObject* o = w.Object(node)) o->Destroy();
                });
                break;
            }
            case 15:
                // Lays out one subtree outside the frame, with other changes possibly still
                // waiting, so the next frame may start from a partly updated tree.
                mirror_.ForceRebuild(node);
                break;
            case 16: {
                const Vector3 place(Grid(-200, 200), Grid(-200, 200), 0.0f);
                mirror_.Both([node, place](World& w) {
                    if (Transform* t = w.TransformAt(node)) t->SetLocalPosition(place);
                });
                break;
            }
            case 17: {
                mirror_.Both([node](World& w) {
                    // Adds a child only where the node is alive. Both copies then add it or
                    // neither does, which keeps their node counts equal.
                    if (Transform* t = w.TransformAt(node)) w.AddRect(t);
                });
                break;
            }
            case 18: {
                // A plain object, maybe with rect children, turned into a rect transform.
                mirror_.Both([node](World& w) {
                    if (GameObject* o = w.Object(node)) o->UseTransform<RectTransform>();
                    // Added even when the node is gone, then with no parent. Under a live node it
                    // gives later changes a plain child to turn into a rect.
                    w.AddPlain(w.TransformAt(node));
                });
                break;
            }
            case 19: {
                // Grid(0, 4) yields 0 or 4, so match becomes 0 or 1: the scale follows the width
                // alone or the height alone.
                const float match = Grid(0, 4) / 4.0f;
                const int order = static_cast<int>(Pick(3));
                mirror_.Both([node, match, order](World& w) {
                    if (GameObject* o = w.Object(node % 2)) {
                        if (auto* canvas = o->GetComponent<Canvas>()) {
                            canvas->matchWidthOrHeight = match;
                            canvas->sortingOrder = order;
                        }
                    }
                });
                break;
            }
        }
    }

  private:
    size_t Size() const { return mirror_.live.nodes.size(); }
    // The count must not be zero. Pick(Size()) meets this because Build() makes four nodes first
    // and entries are never erased.
    size_t Pick(size_t count) { return static_cast<size_t>(rng_() % count); }
    bool Chance(size_t oneIn) { return Pick(oneIn) == 0; }
    /// A multiple of 4 within [low, high]: exact in floats, yet not always round.
    float Grid(int low, int high) {
        // The + 1 counts both ends: Grid(-40, 300) picks one of 340 / 4 + 1 = 86 steps, where step
        // 0 gives -40 and step 85 gives 300. The result is a multiple of 4 only because each low
        // bound passed in is one.
        return static_cast<float>(
            low + static_cast<int>(Pick(static_cast<size_t>(high - low) / 4 + 1)) * 4);
    }

    // Numbers the layout controllers first and the layout elements after them. On a node with one
    // group and one element, 0 is the group, 1 the element and 2 gives null, so a number drawn too
    // high changes nothing.
    static Component* NthController(World& w, size_t node, size_t which) {
        GameObject* o = w.Object(node);
        if (!o) return nullptr;
        std::vector<Component*> found;
        for (LayoutController* c : o->GetComponents<LayoutController>()) found.push_back(c);
        for (LayoutElement* e : o->GetComponents<LayoutElement>()) found.push_back(e);
        return which < found.size() ? found[which] : nullptr;
    }

    void Reshape(size_t node) {
        // Each row is min x, min y, max x, max y: the centre, the whole parent, its top edge, its
        // bottom-left corner and its bottom edge.
        static constexpr float anchorSets[][4] = {
            {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 1, 0}};
        static constexpr float pivots[] = {0.0f, 0.5f, 1.0f};
        // The lambda below copies just this pointer, which stays valid because the table is
        // static.
        const float* anchors = anchorSets[Pick(5)];
        const Vector2 pivot(pivots[Pick(3)], pivots[Pick(3)]);
        const Vector2 size(Grid(-40, 300), Grid(-40, 300));
        const Vector2 position(Grid(-100, 100), Grid(-100, 100));
        const size_t which = Pick(4);
        mirror_.Both([=](World& w) {
            RectTransform* r = w.RectAt(node);
            if (!r) return;
            switch (which) {
                case 0:
                    r->SetAnchors({anchors[0], anchors[1]}, {anchors[2], anchors[3]});
                    break;
                case 1:
                    r->SetPivot(pivot);
                    break;
                case 2:
                    r->SetSizeDelta(size);
                    break;
                case 3:
                    r->SetAnchoredPosition(position);
                    break;
            }
        });
    }

    // Nothing stops a node from getting several controllers, even two of one kind, and the live
    // pass has to handle that state as the walk does.
    void AddController(size_t node) {
        const size_t kind = Pick(4);
        mirror_.Both([node, kind](World& w) {
            GameObject* o = w.Object(node);
            if (!o) return;
            switch (kind) {
                case 0:
                    o->AddComponent<VerticalLayoutGroup>();
                    break;
                case 1:
                    o->AddComponent<HorizontalLayoutGroup>();
                    break;
                case 2:
                    o->AddComponent<ContentSizeFitter>();
                    break;
                case 3:
                    o->AddComponent<LayoutElement>();
                    break;
            }
        });
        Retune(node);
    }

    /// New values for the public fields of the controllers and layout element on `node`.
    void Retune(size_t node) {
        const float spacing = Grid(0, 40);
        const float pad = Grid(0, 40);
        const auto alignment = static_cast<TextAnchor>(Pick(9));
        const bool flag = Chance(2);
        const bool other = Chance(3);
        const float height = Chance(3) ? -1.0f : Grid(0, 200);
        // These are plain assignments with no call to announce them, so the live pass has to
        // notice the new values by itself. Where a node has two components of one kind,
        // GetComponent reaches just one of them.
        mirror_.Both([=](World& w) {
            GameObject* o = w.Object(node);
            if (!o) return;
            if (auto* g = o->GetComponent<VerticalLayoutGroup>()) {
                g->spacing = spacing;
                g->padding.top = pad;
                g->padding.left = pad / 2;
                g->childAlignment = alignment;
                g->childControlWidth = flag;
                g->childControlHeight = other;
            }
            if (auto* h = o->GetComponent<HorizontalLayoutGroup>()) {
                h->spacing = spacing;
                h->padding.bottom = pad;
                h->childAlignment = alignment;
            }
            if (auto* f = o->GetComponent<ContentSizeFitter>()) f->fitVertical = !other;
            if (auto* e = o->GetComponent<LayoutElement>()) {
                e->preferredHeight = height;
                e->ignoreLayout = other && flag;
            }
        });
    }

    Mirror& mirror_;
    std::mt19937 rng_;
};

}  // namespace

// Each seed starts from a fresh Mirror of 44 nodes and goes through 600 frames with one, two and
// three changes in turn, 1200 in all. Stopping at the first mismatch keeps the report on the frame
// where it appeared, as the copies could go on differing afterwards.
TEST(LayoutRegistry, FramePassLaysOutExactlyAsWalkingEveryObjectDoes) {
    for (const unsigned seed : {7u, 11u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Mirror mirror;
        RandomChanges changes(mirror, seed);
        changes.Build(40);
        mirror.Frame();
        ASSERT_TRUE(mirror.Same()) << "after building";
        for (int frame = 0; frame < 600; ++frame) {
            // Often a single change, so that groups it does not reach are left as they were.
            const int count = 1 + frame % 3;
            for (int i = 0; i < count; ++i) changes.Change();
            mirror.Frame();
            ASSERT_TRUE(mirror.Same()) << "frame " << frame;
        }
    }
}

namespace {

/// A canvas holding a row of three dots, a fitted column of three rows (the middle one with a
/// preferred height), a list of two rows taking their preferred heights (no fitter), a
/// deactivated panel with a row, a panel without controllers, a panel with a disabled group,
/// and a grouped panel outside any canvas; laid out once.
struct Screens {
    // The values are indices into World::nodes, so their order has to equal the order in which the
    // constructor creates the objects. Inside this struct Canvas names index 0 and hides the
    // engine's Canvas type.
    enum Node : size_t {
        Canvas,
        Row,
        Dot1,
        Dot2,
        Dot3,
        Column,
        Line1,
        Line2,
        Line3,
        Outside,
        OutsideChild,
        Hidden,
        Hidden1,
        Hidden2,
        Bare,
        Bare1,
        Bare2,
        Disabled,
        Disabled1,
        Disabled2,
        List,
        List1,
        List2
    };
    Mirror mirror;

    Screens() {
        mirror.Both([](World& w) {
            w.AddCanvas({1080, 1920}, 0.5f);
            Transform* canvas = w.TransformAt(Canvas);
            // This and the references below refer to the transforms, not to entries of nodes, so
            // they stay valid while AddRect grows the vector.
            auto& row = *w.RectAt(w.AddRect(canvas));
            row.SetSizeDelta({400, 80});
            row.GetGameObject().AddComponent<HorizontalLayoutGroup>().spacing = 10;
            for (int i = 0; i < 3; ++i) w.RectAt(w.AddRect(&row))->SetSizeDelta({40, 40});

            auto& column = *w.RectAt(w.AddRect(canvas));
            // Anchored along the canvas's top edge with the pivot at its own top, so when the
            // fitter changes the height, the top stays and the bottom moves.
            column.SetAnchors({0, 1}, {1, 1});
            column.SetPivot({0.5f, 1});
            column.SetSizeDelta({0, 0});
            column.GetGameObject().AddComponent<VerticalLayoutGroup>().spacing = 8;
            column.GetGameObject().AddComponent<ContentSizeFitter>();
            for (int i = 0; i < 3; ++i) w.RectAt(w.AddRect(&column))->SetSizeDelta({0, 60});
            // Has to follow the loop, since index Line2 exists only once the lines are made. 90
            // differs from the 60 given to each line, so the preference can show.
            w.Object(Line2)->AddComponent<LayoutElement>().preferredHeight = 90;
            w.Object(Column)->GetComponent<VerticalLayoutGroup>()->childControlHeight = true;

            auto& outside = *w.RectAt(w.AddRect(nullptr));
            outside.SetSizeDelta({300, 300});
            outside.GetGameObject().AddComponent<VerticalLayoutGroup>().padding.top = 20;
            w.RectAt(w.AddRect(&outside))->SetSizeDelta({50, 50});

            for (const size_t panel : {Hidden, Bare, Disabled}) {
                auto& made = *w.RectAt(w.AddRect(canvas));
                // Guards the enum against drifting from the creation order: for Hidden, 12 nodes
                // exist at this point and 12 - 1 is its value, 11.
                EXPECT_EQ(w.nodes.size() - 1, panel);
                made.SetSizeDelta({500, 100});
                for (int i = 0; i < 2; ++i) w.RectAt(w.AddRect(&made))->SetSizeDelta({60, 30});
            }
            w.Object(Hidden)->AddComponent<HorizontalLayoutGroup>();
            // Deactivated before the first frame, as the next panel's group is disabled before it,
            // so neither group has taken part in a frame when a case switches it on.
            w.Object(Hidden)->SetActive(false);
            w.Object(Disabled)->AddComponent<VerticalLayoutGroup>().SetEnabled(false);

            auto& list = *w.RectAt(w.AddRect(canvas));
            list.SetSizeDelta({300, 400});
            list.GetGameObject().AddComponent<VerticalLayoutGroup>().childControlHeight = true;
            for (int i = 0; i < 2; ++i) {
                auto& line = *w.RectAt(w.AddRect(&list));
                line.SetSizeDelta({0, 50});
                line.GetGameObject().AddComponent<LayoutElement>().preferredHeight = 40;
            }
        });
        mirror.Frame();
    }
};

}  // namespace

// Each case applies one named change to a finished layout and expects the next frame to agree with
// the full walk. Where a node is named, it must also have moved, since two copies that both
// ignored the change would agree as well.
TEST(LayoutRegistry, ChangesMadeBetweenFramesAreLaidOutAsTheWalkLaysThemOut) {
    struct LateCase {
        const char* name;
        std::function<void(World&)> change;
        int moves;  // a node the change must move on screen, or -1
        // Made and laid out before the change, so that the change alone is what differs.
        std::function<void(World&)> before = [](World&) {};
    };
    using S = Screens;
    const LateCase cases[] = {
        {"group added to a panel",
         [](World& w) { w.Object(S::Bare)->AddComponent<HorizontalLayoutGroup>(); }, S::Bare2},
        {"disabled group enabled",
         [](World& w) {
             w.Object(S::Disabled)->GetComponent<VerticalLayoutGroup>()->SetEnabled(true);
         },
         S::Disabled2},
        {"deactivated panel activated", [](World& w) { w.Object(S::Hidden)->SetActive(true); },
         S::Hidden2},
        {"grouped panel moved into the canvas",
         [](World& w) { w.TransformAt(S::Outside)->SetParent(w.TransformAt(S::Canvas), false); },
         S::OutsideChild},
        {"row spacing changed",
         [](World& w) { w.Object(S::Row)->GetComponent<HorizontalLayoutGroup>()->spacing = 30; },
         S::Dot3},
        {"line left out of the layout",
         [](World& w) { w.Object(S::Line1)->AddComponent<LayoutElement>().ignoreLayout = true; },
         S::Line2},
        {"preferred height changed: the column refits",
         [](World& w) { w.Object(S::Line2)->GetComponent<LayoutElement>()->preferredHeight = 150; },
         S::Line3},
        {"dot moved to the end of the row",
         [](World& w) { w.TransformAt(S::Dot1)->SetAsLastSibling(); }, S::Dot1},
        {"dot deactivated", [](World& w) { w.Object(S::Dot2)->SetActive(false); }, S::Dot3},
        {"screen resized",
         [](World& w) {
             // Changes nothing but the screen. The width ratio is 600 / 1080 and the height ratio
             // 800 / 1920, so with match 0.5 the canvas scale drops from 0.5 to about 0.48 and
             // Dot3 moves.
             w.runtime.GetScreen().width = 600;
             w.runtime.GetScreen().height = 800;
         },
         S::Dot3},
        {"row moved into the column",
         [](World& w) { w.TransformAt(S::Row)->SetParent(w.TransformAt(S::Column), false); },
         S::Row},
        {"dot resized",
         [](World& w) {
             w.RectAt(S::Dot1)->SetSizeDelta({100, 40});
         },
         S::Dot3},
        {"row pinned by its left edge widened: its dots centre again",
         [](World& w) {
             // The pivot was put on the left edge beforehand, so the row's middle goes from 200 to
             // 300 units away from it and centred dots have to shift by 100. With a central pivot
             // the middle would stay put and Dot1 would have no reason to move.
             w.RectAt(S::Row)->SetSizeDelta({600, 80});
         },
         S::Dot1,
         [](World& w) {
             w.RectAt(S::Row)->SetPivot({0, 0});
         }},
        {"list line's preferred height changed",
         [](World& w) { w.Object(S::List1)->GetComponent<LayoutElement>()->preferredHeight = 70; },
         S::List2},
        {"list line's layout element starts leaving it out",
         [](World& w) { w.Object(S::List1)->GetComponent<LayoutElement>()->ignoreLayout = true; },
         S::List2},
        {"list line's disabled layout element enabled again: its preferred height counts",
         [](World& w) { w.Object(S::List1)->GetComponent<LayoutElement>()->SetEnabled(true); },
         S::List2,
         [](World& w) {
             w.Object(S::List1)->GetComponent<LayoutElement>()->SetEnabled(false);
             // The list was already laid out with the preferred 40, so the size is set to 50
             // again; otherwise enabling the element could leave List2 where it was.
             w.RectAt(S::List1)->SetSizeDelta({0, 50});
         }},
        {"list line moved by code: the list puts it back",
         [](World& w) {
             // The frame undoes this move, so the node ends where it started and no movement can
             // be demanded.
             w.TransformAt(S::List1)->SetLocalPosition({5, 5, 0});
         },
         -1},
        {"row group destroyed",
         [](World& w) { w.Object(S::Row)->GetComponent<HorizontalLayoutGroup>()->Destroy(); }, -1},
        {"second row group added, first disabled: neither runs",
         [](World& w) {
             // The next line relies on GetComponent returning the first group, which leaves this
             // new one enabled. The widened dot gives a running group something to move, which
             // would show up as a difference from the walk.
             w.Object(S::Row)->AddComponent<HorizontalLayoutGroup>().spacing = 50;
             w.Object(S::Row)->GetComponent<HorizontalLayoutGroup>()->SetEnabled(false);
             w.RectAt(S::Dot1)->SetSizeDelta({100, 40});
         },
         -1},
    };
    for (const LateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screens screens;
        Mirror& mirror = screens.mirror;
        mirror.Both(c.before);
        // Lays out what the case's preparation did, so that the position read below already
        // includes it.
        mirror.Frame();
        ASSERT_TRUE(mirror.Same());
        // Turns -1 into a valid index, as a converted -1 would make TransformAt throw; the
        // position read for it is then not used.
        const size_t watched = c.moves >= 0 ? static_cast<size_t>(c.moves) : 0;
        // World position rather than local, so a case that only alters the canvas scale can count
        // as a move too.
        const Vector3 before = mirror.live.TransformAt(watched)->GetPosition();
        mirror.Both(c.change);
        mirror.Frame();
        EXPECT_TRUE(mirror.Same());
        if (c.moves >= 0) {
            EXPECT_NE(mirror.live.TransformAt(watched)->GetPosition(), before);
        }
    }
}
