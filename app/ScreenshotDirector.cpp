/*
 * Watches the game at the end of each frame and turns changes into screenshot requests. OnFrameEnd
 * compares what is on show with what it remembered earlier, and Schedule queues a name with the
 * frame it falls due. The same call then takes at most one due entry from the queue and hands it
 * to the render world.
 */
#include "app/ScreenshotDirector.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "game/ui/announcers/BaseAnnouncer.h"
#include "game/ui/screens/EndScreen.h"
#include "game/ui/screens/UIManager.h"
#include "sdk/ads/TestAdOverlay.h"

namespace Larkspindle {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter keeps tolower defined for bytes above 127. "Nice Shot" becomes
    // "nice-shot".
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c == ' ' ? '-' : static_cast<char>(std::tolower(c));
    });
    return text;
}

std::string OverlayName(Bowling::ScreenType type) {
    switch (type) {
        case Bowling::ScreenType::Menu: return "menu";
        case Bowling::ScreenType::Game: return "game";
        case Bowling::ScreenType::End: return "end";
        case Bowling::ScreenType::Dead: return "dead";
        case Bowling::ScreenType::None: break;
    }
    return "none";
}

}  // namespace

ScreenshotDirector::ScreenshotDirector(Engine::Runtime& runtime, std::filesystem::path folder)
    : runtime_(runtime), folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) runtime_.GetLog().Error("screenshots: cannot make '{}': {}", folder_.string(), error.message());
}

std::string ScreenshotDirector::FileName(std::int64_t frame, const std::string& what) {
    return fmt::format("{:06d}-{}.png", frame, what);
}

void ScreenshotDirector::Schedule(const std::string& what) {
    // The game overlay is caught while the finger still bends the aim, the coins mid-flight.
    const int settle = what == "game" ? AimFrames : what == "end-coins" ? FlightFrames : SettleFrames;
    pending_.emplace_back(runtime_.GetTime().FrameCount() + settle, what);
}

void ScreenshotDirector::Watch(const std::string& what, bool shown, bool& wasShown) {
    // Only the step from hidden to shown counts, so a caption that stays up for 40 frames is
    // scheduled once.
    if (shown && !wasShown) Schedule(what);
    wasShown = shown;
}

void ScreenshotDirector::OnFrameEnd() {
    Bowling::UIManager* manager = Bowling::UIManager::Instance.Get();
    if (manager) {
        const Bowling::BaseScreen* screen = manager->CurrentScreen();
        const bool visible = screen && screen->GetGameObject().IsActiveInHierarchy();
        const std::string overlay = visible ? OverlayName(screen->GetScreenType()) : "none";
        // overlay_ starts empty, so the first comparison always differs. "none" is remembered but
        // not photographed, which lets the same overlay count as new when it comes back.
        if (overlay != overlay_) {
            overlay_ = overlay;
            if (overlay != "none") Schedule(overlay);
        }
        const auto* end = dynamic_cast<const Bowling::EndScreen*>(screen);
        Watch("end-coins",
              visible && end && end->nextLevelButton && !end->nextLevelButton->IsInteractable(),
              shown_["end-coins"]);
        for (Bowling::BaseAnnouncer* caption :
             manager->GetScene().FindObjectsOfType<Bowling::BaseAnnouncer>(true)) {
            const std::string name = Lower(caption->GetGameObject().GetName());
            Watch(name, caption->GetGameObject().IsActiveInHierarchy(), shown_[name]);
        }
    }
    Watch("ad", runtime_.GetPersistentScene().FindObjectOfType<Sdk::TestAdOverlay>() != nullptr,
          shown_["ad"]);
    // The request made now is for the coming frame. A menu first seen at frame count 100 is due at
    // 115, so it is requested when the count is 114 and named 000115-menu.png.
    const std::int64_t next = runtime_.GetTime().FrameCount() + 1;
    auto due = std::find_if(pending_.begin(), pending_.end(),
                            [&](const auto& entry) { return entry.first <= next; });
    if (due == pending_.end()) return;
    if (auto* world = runtime_.FindModule<Engine::RenderWorld>()) {
        world->RequestScreenshot((folder_ / FileName(next, due->second)).string());
        ++requested_;
    }
    // One entry goes per frame: of two due together, the first queued leaves now and the other a
    // frame later, under that later number. Without a render world the entry is dropped uncounted.
    pending_.erase(due);
}

}  // namespace Larkspindle
