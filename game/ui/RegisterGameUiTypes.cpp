/*
 * Fills the registry it is given with pairs of a string name and a C++ class, and keeps no state
 * of its own. Each string repeats the class name without its namespace, but nothing ties the two
 * together: if a class is renamed, its string must stay as it is for existing designer files to
 * keep matching. Several of the registered headers only forward-declare the classes their handles
 * point to, and the includes below bring in the full definitions.
 */
#include "game/ui/RegisterGameUiTypes.h"

#include "engine/animation/Animator.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerProgressContainer.h"
#include "game/presentation/pool/EffectHandler.h"
#include "game/ui/announcers/AnnouncerController.h"
#include "game/ui/announcers/BaseAnnouncer.h"
#include "game/ui/announcers/StrikeAnnouncer.h"
#include "game/ui/hud/CoinsCountView.h"
#include "game/ui/hud/CoinsUiSpawner.h"
#include "game/ui/hud/ResourceWidgetView.h"
#include "game/ui/hud/ScaledStageImage.h"
#include "game/ui/hud/SpriteAtlasesContainer.h"
#include "game/ui/hud/StagesBar.h"
#include "game/ui/hud/TimerCircle.h"
#include "game/ui/screens/DebugScreen.h"
#include "game/ui/screens/EndScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/MenuScreen.h"
#include "game/ui/screens/RestartScreen.h"
#include "game/ui/screens/SettingButton.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/sound/ButtonSound.h"
#include "game/ui/sound/GameSounds.h"
#include "game/ui/tutorial/AnimationOffset.h"
#include "game/ui/tutorial/ProgressAnimator.h"
#include "game/ui/tutorial/TutorialAnimation.h"
#include "integration/ads/AdsService.h"
#include "integration/ads/WatchAdsController.h"

namespace Bowling {

void RegisterGameUiTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<UIManager>("UIManager");
    registry.RegisterComponent<MenuScreen>("MenuScreen");
    registry.RegisterComponent<SettingButton>("SettingButton");
    registry.RegisterComponent<GameScreen>("GameScreen");
    registry.RegisterComponent<EndScreen>("EndScreen");
    registry.RegisterComponent<RestartScreen>("RestartScreen");
    registry.RegisterComponent<DebugScreen>("DebugScreen");
    registry.RegisterComponent<CoinsCountView>("CoinsCountView");
    registry.RegisterComponent<CoinsUiSpawner>("CoinsUiSpawner");
    registry.RegisterComponent<StagesBar>("StagesBar");
    // The concrete stage dot. StagesBar holds its dots through BaseStageImage handles, and that
    // do-nothing base gets no name here.
    registry.RegisterComponent<ScaledStageImage>("ScaledStageImage");
    registry.RegisterComponent<TimerCircle>("TimerCircle");
    registry.RegisterComponent<ResourceWidgetView>("ResourceWidgetView");
    // The one entry registered as an asset: the container derives from Engine::Asset, not
    // Component, and lives outside the Bowling namespace.
    registry.RegisterAsset<Core::Atlases::SpriteAtlasesContainer>("SpriteAtlasesContainer");
    registry.RegisterComponent<AnnouncerController>("AnnouncerController");
    // Registered in its own right as well as being a base, since the plain caption is a usable
    // component.
    registry.RegisterComponent<BaseAnnouncer>("BaseAnnouncer");
    // Its DescribeFields calls the base's first, so a field added to BaseAnnouncer is described
    // for both captions.
    registry.RegisterComponent<StrikeAnnouncer>("StrikeAnnouncer");
    registry.RegisterComponent<TutorialAnimation>("TutorialAnimation");
    registry.RegisterComponent<ProgressAnimator>("ProgressAnimator");
    registry.RegisterComponent<AnimationOffset>("AnimationOffset");
    registry.RegisterComponent<GameSounds>("GameSounds");
    registry.RegisterComponent<ButtonSound>("ButtonSound");
}

}  // namespace Bowling
