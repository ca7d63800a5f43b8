/*
 * Exercises the coin flight of CoinsUiSpawner on a hand-built canvas with a spawn zone, an
 * inactive coin template, a target and a text for the coins still to start. SetUp wires these into
 * the spawner's fields; each test then calls SpawnCoins with a callback and steps frames, because
 * coins start and land as game time passes. The callback reports arrivals, while StartCoins and
 * the text report how many have yet to start. The later tests take away parts the flight needs and
 * check that the full count is still paid.
 */
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "game/ui/hud/CoinsUiSpawner.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/game/ui/support/UiFixture.h"

using Bowling::CoinsUiSpawner;

namespace {

class CoinsUiSpawnerTest : public GameTests::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& canvasRect = Rect("Canvas");
        auto& canvas = canvasRect.GetGameObject().AddComponent<Engine::Canvas>();
        canvas.referenceResolution = {540.0f, 960.0f};
        auto& zone = Rect("Zone", &canvasRect);
        zone.SetSizeDelta({100.0f, 60.0f});
        zone.SetAnchoredPosition({0.0f, -100.0f});
        auto& coin = Rect("Coin", &canvasRect);
        coin.SetSizeDelta({50.0f, 50.0f});
        coin.GetGameObject().AddComponent<Engine::Image>();
        // The template is itself a child of the canvas that carries the spawner, so being inactive
        // is what tells it apart from a flying copy.
        coin.GetGameObject().SetActive(false);
        target = &Rect("Target", &canvasRect);
        target->SetAnchoredPosition({200.0f, 400.0f});
        auto& left = Rect("Left", &canvasRect);
        remaining = &left.GetGameObject().AddComponent<Engine::Text>();
        spawner = &canvasRect.GetGameObject().AddComponent<CoinsUiSpawner>();
        spawner->_coinsSpawnZone = &zone;
        spawner->_toInstantiate = &coin;
        spawner->_canvas = &canvas;
        spawner->_targetRect = target;
        spawner->coinsText = remaining;
        spawner->_endSize = {20.0f, 20.0f};
        // Runs after all components are added and all fields are set, and takes the canvas, which
        // holds the spawner, last.
        for (auto* rect : {&zone, &coin, target, &left, &canvasRect}) Finish(*rect);
    }

    CoinsUiSpawner* spawner = nullptr;
    Engine::RectTransform* target = nullptr;
    Engine::Text* remaining = nullptr;
};

}  // namespace

TEST_F(CoinsUiSpawnerTest, TwentyCoinsStartAFractionOfTheFlightApartAndAllArriveByAboutTwoFlights) {
    std::vector<double> arrivals;
    const double start = runtime->GetTime().GameTime();
    spawner->SpawnCoins(20, [&](int count) {
        EXPECT_EQ(count, 1);
        arrivals.push_back(runtime->GetTime().GameTime() - start);
    });
    EXPECT_EQ(spawner->StartCoins(), 19) << "the first coin starts at once";
    EXPECT_EQ(remaining->GetText(), "19");
    // Coin n starts at n * 0.0465 s, and 0.5 / 0.0465 is about 10.75, so coins 0 to 10 have
    // started and nine are left.
    RunSeconds(0.5f);
    // Starts are 0.93 / 20 = 0.0465 s apart: about eleven have started after half a second.
    EXPECT_EQ(spawner->StartCoins(), 20 - 11);
    RunSeconds(1.5f);
    // Fatal on a mismatch, because front() and back() below need a filled vector.
    ASSERT_EQ(arrivals.size(), 20u);
    EXPECT_NEAR(arrivals.front(), 0.93, 0.02);
    EXPECT_NEAR(arrivals.back(), 0.93 / 20 * 19 + 0.93, 0.03) << "about 1.81 s after the call";
    for (size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 0.0465, 0.02);
    }
    EXPECT_EQ(remaining->GetText(), "0");
}

TEST_F(CoinsUiSpawnerTest, ACoinRisesToTheTargetShrinkingToItsArrivalSizeAndIsGoneAfterwards) {
    spawner->SpawnCoins(1, [](int) {});
    RunFrames(1);
    Engine::RectTransform* flying = nullptr;
    // Looks for a copy by the start of its name, so a suffix does not matter; the active check
    // skips the template, which matches the name too.
    for (Engine::Transform* child : spawner->GetTransform().GetChildren()) {
        const std::string& name = child->GetGameObject().GetName();
        if (name.starts_with("Coin") && child->GetGameObject().IsActiveSelf()) {
            flying = dynamic_cast<Engine::RectTransform*>(child);
        }
    }
    ASSERT_NE(flying, nullptr) << "a copy of the template flies, active";
    const float startY = flying->GetPosition().y;
    // The handle turns false once the coin is destroyed, which a raw pointer could not show.
    Engine::Handle<Engine::RectTransform> coin = flying;
    // With the frame already run this is close to 0.465 s, half of the 0.93 s flight, so the coin
    // should be midway and between 50 and 20 wide.
    RunSeconds(0.45f);
    ASSERT_TRUE(coin);
    const float goalY = target->GetPosition().y;
    EXPECT_NEAR(coin->GetPosition().y, startY + (goalY - startY) * 0.5f, 12.0f) << "linear rise";
    EXPECT_LT(coin->GetSizeDelta().x, 50.0f);
    EXPECT_GT(coin->GetSizeDelta().x, 20.0f);
    RunSeconds(0.6f);
    EXPECT_FALSE(coin) << "destroyed on arrival";
}

TEST_F(CoinsUiSpawnerTest, ASpawnerThatCannotFlyPaysEveryCoinAtOnceAndNamesItsObject) {
    // One way to break the spawner, with the reason expected in the log. The lambdas capture
    // nothing, so they convert to plain function pointers.
    struct Slip {
        const char* name;
        void (*make)(CoinsUiSpawner&);
        const char* logged;
    };
    const Slip slips[] = {
        {"object inactive", [](CoinsUiSpawner& s) { s.GetGameObject().SetActive(false); },
         "its object is inactive"},
        {"no target", [](CoinsUiSpawner& s) { s._targetRect = nullptr; }, "it has no target"},
        {"no template", [](CoinsUiSpawner& s) { s._toInstantiate = nullptr; },
         "it has no coin template"},
        {"no spawn zone", [](CoinsUiSpawner& s) { s._coinsSpawnZone = nullptr; },
         "it has no spawn zone"},
    };
    EngineTests::TempFolder logs;
    runtime->GetLog().OpenFile(logs.Path());
    // Kept because the slips clear these fields; each round puts everything back first, so just
    // one thing is broken at a time.
    const auto zone = spawner->_coinsSpawnZone;
    const auto coin = spawner->_toInstantiate;
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.name);
        spawner->GetGameObject().SetActive(true);
        spawner->_coinsSpawnZone = zone;
        spawner->_toInstantiate = coin;
        spawner->_targetRect = target;
        slip.make(*spawner);
        int paid = 0;
        spawner->SpawnCoins(20, [&](int count) { paid += count; });
        EXPECT_EQ(paid, 20) << "paid before any frame";
        EXPECT_EQ(spawner->StartCoins(), 0);
        EXPECT_EQ(remaining->GetText(), "0");
        // Longer than the 1.81 s that twenty coins normally take, so a second, delayed payment
        // would show up in the sum.
        RunSeconds(3.0f);
        EXPECT_EQ(paid, 20) << "and only once";
        runtime->GetLog().Flush();
        const std::string log = EngineTests::TempFolder::Read(logs / "larkspindle.log");
        // The log grows over the rounds, but each reason is different, so a line from an earlier
        // round cannot satisfy a later one.
        EXPECT_NE(log.find(std::string("CoinsUiSpawner on 'Canvas': ") + slip.logged +
                           "; the 20 coins are paid at once"),
                  std::string::npos)
            << log;
    }
}

TEST_F(CoinsUiSpawnerTest, ACoinWhoseTargetGoesWhileItWaitsStillArrives) {
    int paid = 0;
    spawner->SpawnCoins(5, [&](int count) { paid += count; });
    RunFrames(1);
    // Five coins start 0.93 / 5 = 0.186 s apart, so after one frame the first is in flight and
    // four still wait when the target goes.
    spawner->_targetRect = nullptr;
    RunSeconds(3.0f);
    EXPECT_EQ(paid, 5);
}
