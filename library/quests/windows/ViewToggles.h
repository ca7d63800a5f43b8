#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/common/MaskableProgress.h"

namespace TorvaneCommon::Quest::ViewToggles {

/// Shows or hides every object given; empty references are skipped.
inline void SetShown(std::initializer_list<const Engine::Handle<Engine::GameObject>*> objects,
                     bool shown) {
    for (const auto* object : objects) {
        if (Engine::GameObject* target = object->Get()) target->SetActive(shown);
    }
}

/// Shows or hides a button's object.
inline void SetShown(const Engine::Handle<Engine::Button>& button, bool shown) {
    if (Engine::Button* target = button.Get()) target->GetGameObject().SetActive(shown);
}

/// Shows or hides a progress bar's object.
inline void SetShown(const Engine::Handle<Common::MaskableProgress>& bar, bool shown) {
    if (Common::MaskableProgress* target = bar.Get()) target->GetGameObject().SetActive(shown);
}

/// Sets a label's text when the label is there.
inline void SetText(const Engine::Handle<Engine::Text>& label, std::string text) {
    if (Engine::Text* target = label.Get()) target->text = std::move(text);
}

/// Fills `bar` to `progress` / `target` (past full when above it: the bar's mask clips the
/// rest) and labels it "<progress>/<target>" with the progress held within 0..target.
void DrawCount(const Engine::Handle<Common::MaskableProgress>& bar, std::int32_t progress,
               std::int32_t target);

}  // namespace TorvaneCommon::Quest::ViewToggles
