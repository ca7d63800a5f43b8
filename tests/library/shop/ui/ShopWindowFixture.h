/*
 * Builds a complete shop window in code, so that a test needs no scene file. The constructor
 * writes one preview template per good into a temporary folder, creates the object tree in the
 * runtime's scene and hands the cells and drawer to the view, leaving the window inactive until a
 * test shows it. Tests then act through the view or by clicking a good's cell, and the query
 * helpers read the result back from the same cells the view fills.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/shop/ui/ShopItemPreviewDrawer.h"
#include "library/shop/ui/ShopListElement.h"
#include "library/shop/ui/ShopWindowView.h"
#include "tests/engine/resources/AssetFolder.h"
#include "tests/library/shop/ShopFixture.h"

namespace ShopTests {

using namespace TorvaneCommon::Shop::Ui;

/// A shop window built in code over the shop of `ShopFixture`: `cells` list elements with their
/// parts, a preview drawer whose templates "Previews/<id>" sit two units up, and a runtime with
/// resources over a throw-away assets folder and a seeded random generator.
class ShopWindowFixture : public ShopFixture {
  public:
    static constexpr std::uint64_t Seed = 1234;

    ShopWindowFixture(std::vector<std::shared_ptr<const IShopInventoryItem>> goods, size_t cells)
        : ShopFixture(goods),
          resources(runtime.AddModule(std::make_unique<Engine::Resources>(runtime, assets.Root()))),
          random(runtime.AddModule(std::make_unique<Engine::Random>(Seed))),
          scene(runtime.CreateScene("Shop")) {
        // Each good gets a template named after its id: "lava" becomes "Previews/lava" holding an
        // object called "lava" at height 2. The view tests rely on that name, since the drawn copy
        // is expected to be called "lava(Clone)".
        for (const auto& good : goods) {
            assets.Write("Previews/" + good->InventoryId(),
                         R"({"template": {"name": ")" + good->InventoryId() +
                             R"(", "position": [0, 2, 0]}})");
        }
        Engine::GameObject& windowObject = scene.CreateGameObject("ShopWindow");
        Engine::GameObject& previewObject = scene.CreateGameObject("Preview", &windowObject.GetTransform());
        drawer = &previewObject.AddComponent<ShopItemPreviewDrawer>();
        drawer->Root = &scene.CreateGameObject("Root", &previewObject.GetTransform()).GetTransform();
        for (size_t i = 0; i < cells; ++i) elements.push_back(&MakeElement(windowObject, i));
        window = &windowObject.AddComponent<ShopWindowView>();
        window->_itemPreviewDrawer = drawer;
        // The view receives the cells in the order of `elements`, so a test that walks `elements`
        // sees the goods in the order in which the view laid them out.
        for (ShopListElement* element : elements) window->_shopItemViews.emplace_back(element);
        // The window is switched off last, once its parts are connected, so a test can tell that
        // showing it is what makes it active.
        windowObject.SetActive(false);
    }

    // Members are built in declaration order and destroyed in reverse. The resources need the
    // folder's root, and the three references below come out of `runtime`, so `assets` and
    // `runtime` must stay above them.
    TestSupport::AssetFolder assets;
    Engine::Runtime runtime;
    Engine::Resources& resources;
    Engine::Random& random;
    Engine::Scene& scene;
    ShopItemPreviewDrawer* drawer = nullptr;
    std::vector<ShopListElement*> elements;
    ShopWindowView* window = nullptr;

    /// The element showing `id`, or nullptr.
    ShopListElement* ElementOf(const std::string& id) const {
        for (ShopListElement* element : elements) {
            // The item is tested before its id is read, so a cell without an item is passed over.
            // A hidden cell does not count as showing a good, whatever item it holds.
            if (element->GetGameObject().IsActiveSelf() && element->Item() &&
                element->Item()->InventoryId() == id) {
                return element;
            }
        }
        return nullptr;
    }
    /// Ids of the highlighted elements.
    std::vector<std::string> Highlighted() const {
        std::vector<std::string> ids;
        for (ShopListElement* element : elements) {
            if (element->GetGameObject().IsActiveSelf() && element->Selection->IsActiveSelf()) {
                ids.push_back(element->Item()->InventoryId());
            }
        }
        return ids;
    }
    /// The name of the preview instance ("" without one).
    std::string PreviewName() const {
        Engine::GameObject* preview = drawer->Preview();
        return preview ? preview->GetName() : std::string();
    }
    /// Selects `id` as a click on its element would.
    void Click(const std::string& id) {
        Engine::PointerEventData click;
        // The good must be in an active cell: the result of `ElementOf` is used without a null
        // check.
        ElementOf(id)->OnPointerClick(click);
    }
    void Frame() { runtime.RunFrame(1.0 / 60.0); }

  private:
    ShopListElement& MakeElement(Engine::GameObject& window, size_t index) {
        Engine::GameObject& cell = scene.CreateGameObject("Cell " + std::to_string(index),
                                                          &window.GetTransform());
        auto part = [&](const char* name) -> Engine::GameObject& {
            return scene.CreateGameObject(name, &cell.GetTransform());
        };
        ShopListElement& element = cell.AddComponent<ShopListElement>();
        element.LockState = &part("Lock");
        Engine::GameObject& price = part("Price");
        element.PriceHolder = &price;
        // The text hangs below "Price" rather than directly below the cell, so it belongs to the
        // subtree whose root is `PriceHolder`.
        element.Cost = &scene.CreateGameObject("Cost", &price.GetTransform()).AddComponent<Engine::Text>();
        element.Selection = &part("Selection");
        element.ItemIcon = &part("Icon").AddComponent<Engine::Image>();
        return element;
    }
};

}  // namespace ShopTests
