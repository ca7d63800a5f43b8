/*
 * Checks how a currency's icon and balance travel to the widget that draws them. Atlases are built
 * in memory, bound, and put in a container that is asked for sprites by name; the provider joins
 * that container with a wallet saved in a temporary folder, and the view draws the joined result.
 * The last test starts a headless game on its assets folder and looks for the same container and
 * the provider among the project's bindings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/HeadlessGame.h"
#include "engine/di/ProjectContext.h"
#include "engine/log/Log.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/ui/hud/ResourceWidgetDataProvider.h"
#include "game/ui/hud/ResourceWidgetView.h"
#include "game/ui/hud/SpriteAtlasesContainer.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/profile/UserData.h"
#include "library/profile/UserInventory.h"
#include "library/save/DataContainer.h"
#include "tests/game/ui/support/UiFixture.h"

using Core::Atlases::SpriteAtlasesContainer;
using Engine::SpriteAtlas;

namespace {

// The atlas comes back unbound, so callers run Bind on it before they ask for a sprite.
std::shared_ptr<SpriteAtlas> AtlasOf(std::vector<std::pair<std::string, Engine::Color>> sprites) {
    auto atlas = std::make_shared<SpriteAtlas>();
    for (auto& [name, color] : sprites) {
        SpriteAtlas::Entry entry;
        entry.name = name;
        entry.shape = Engine::UiDrawList::Shape::Circle;
        entry.color = color;
        atlas->sprites.push_back(entry);
    }
    return atlas;
}

const Engine::Color Red{1, 0, 0, 1};
const Engine::Color Blue{0, 0, 1, 1};

}  // namespace

TEST(SpriteAtlasesContainerTest, TheFirstAtlasThatHasTheNameWinsAndAMissingNameGetsAPlaceholder) {
    Engine::Log log;
    SpriteAtlasesContainer container;
    container.atlases = {AtlasOf({{"star", Red}}), AtlasOf({{"star", Blue}, {"coins_icon", Blue}})};
    for (auto& atlas : container.atlases) atlas->Bind("", log);
    // Both atlases hold a star, but the red one has r = 1 and the blue one r = 0, so this value
    // tells which atlas answered.
    EXPECT_EQ(container.GetSprite("star")->color.r, 1.0f) << "asked in order";
    EXPECT_EQ(container.GetSprite("coins_icon")->color.b, 1.0f) << "found in the second";

    const auto placeholder = container.GetSprite("keys_icon");
    ASSERT_NE(placeholder, nullptr);
    ASSERT_NE(placeholder->image, nullptr);
    EXPECT_EQ(placeholder->image->width, 100);
    EXPECT_EQ(placeholder->image->height, 100);
    EXPECT_FLOAT_EQ(placeholder->width, 100.0f);
}

namespace {

class ResourceWidgetTest : public GameTests::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        saves.RegisterSaveable<TorvaneCommon::UserProfile::UserInventory>()
            .RegisterSaveable<TorvaneCommon::UserProfile::UserData>();
        atlases.atlases = {AtlasOf({{"coins_icon", Red}})};
        atlases.atlases.front()->Bind("", log);
    }

    // The order of these members matters: the saves are built from the folder's path and the
    // profile from the saves. Destruction runs the other way, so the folder outlives both.
    EngineTests::TempFolder saveFolder;
    TorvaneCommon::SaveSystem::DataContainer saves{saveFolder.Path(), log};
    TorvaneCommon::UserProfile::BaseUserProfileModel profile{saves};
    SpriteAtlasesContainer atlases;
};

}  // namespace

TEST_F(ResourceWidgetTest, TheProviderGivesTheLowerCasedIconAndBalanceAndReportsLaterChanges) {
    // This change comes before the subscription below, so it sets the balance without adding an
    // entry to the updates.
    profile.TryUpdateWallet("Coins", 35);
    Bowling::ResourceWidgetDataProvider provider(atlases, profile);
    std::vector<int> updates;
    auto listening = provider.UpdateResource.Subscribe([&](int count) { updates.push_back(count); });

    const Bowling::ResourceWidgetData data = provider.GetWidgetData("Coins");
    EXPECT_EQ(provider.CurrentResource(), "Coins");
    EXPECT_EQ(data.Count, 35);
    ASSERT_NE(data.Icon, nullptr);
    EXPECT_EQ(data.Icon->name, "coins_icon");
    EXPECT_FALSE(data.Icon->placeholder);

    // The balance goes from 35 to 40. The keys change that follows leaves Coins alone but still
    // reports it, so 40 arrives twice.
    profile.TryUpdateWallet("Coins", 5);
    profile.TryUpdateWallet("keys", 2);
    EXPECT_EQ(updates, (std::vector{40, 40})) << "every wallet change reports the asked currency";

    auto& rect = Rect("Widget");
    auto& label = Rect("Label", &rect).GetGameObject().AddComponent<Engine::Text>();
    auto& icon = Rect("Icon", &rect).GetGameObject().AddComponent<Engine::Image>();
    auto& view = rect.GetGameObject().AddComponent<Bowling::ResourceWidgetView>();
    view.label = &label;
    view.icon = &icon;
    view.Draw(data);
    EXPECT_EQ(label.GetText(), "35");
    EXPECT_EQ(icon.GetSprite(), data.Icon);
    view.UpdateView(1234);
    EXPECT_EQ(label.GetText(), "1234") << "plain, ungrouped";
}

TEST(ProjectBindings, TheProjectContextHandsOutTheSharedAtlasContainerWithItsPlaceholder) {
    EngineTests::TempFolder data;
    Larkspindle::HeadlessGame game(LARKSPINDLE_ASSETS_DIR, data.Path(), 1);
    auto& project = game.GetRuntime().GetModule<Engine::ProjectContext>();
    // Installing comes first, because the container is asked for its bindings right after.
    project.EnsureInstalled();
    auto& container = project.GetContainer();
    auto& atlases = container.Resolve<SpriteAtlasesContainer>();
    // Comparing addresses proves that two resolves give one object, which equal contents would
    // not.
    EXPECT_EQ(&atlases, &container.Resolve<SpriteAtlasesContainer>()) << "one for the project";
    EXPECT_FALSE(atlases.GetSprite("coin")->placeholder);
    EXPECT_FALSE(atlases.GetSprite("keys_icon")->placeholder);
    EXPECT_TRUE(atlases.GetSprite("gems_icon")->placeholder) << "a currency the atlas has no art for";
    EXPECT_TRUE(container.HasBinding<Bowling::ResourceWidgetDataProvider>());
}
