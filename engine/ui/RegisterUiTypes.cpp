/*
 * Ties UI types to the names under which the registry knows them, with separate calls for the
 * transform, the components and the asset. Each string equals its class name but is written out by
 * hand, so renaming a class leaves the string as it was. Templates refer to types by these
 * strings, so changing one affects the templates that use it.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleBurst.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

void RegisterUiTypes(TypeRegistry& registry) {
    // Not registered as a component, because a node has it as its transform type.
    registry.RegisterTransform<RectTransform>("RectTransform");
    registry.RegisterComponent<Canvas>("Canvas");
    registry.RegisterComponent<CanvasGroup>("CanvasGroup");
    registry.RegisterComponent<Image>("Image");
    registry.RegisterComponent<Text>("Text");
    registry.RegisterComponent<RawImage>("RawImage");
    registry.RegisterComponent<Button>("Button");
    registry.RegisterComponent<Slider>("Slider");
    registry.RegisterComponent<ScrollRect>("ScrollRect");
    registry.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.RegisterComponent<LayoutElement>("LayoutElement");
    registry.RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
    registry.RegisterComponent<RectMask2D>("RectMask2D");
    registry.RegisterComponent<UiParticleBurst>("UiParticleBurst");
    // An asset is not attached to an object, hence the different call.
    registry.RegisterAsset<SpriteAtlas>("SpriteAtlas");
}

}  // namespace Engine
