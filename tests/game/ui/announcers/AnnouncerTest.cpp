/*
 * Checks the captions that follow a stage's verdict, along with their burst effect and haptic
 * pulse. The fixture builds a strike and a praise announcer under one root and hands both to an
 * `AnnouncerController`. `Verdict` then plays a stage with a chosen number of fallen pins, and the
 * tests read the result from the captions' active flags, the effects in the scene and the device's
 * pulse counters. Other tests call `Show` on an announcer directly to examine fade timing, text
 * choice and growth.
 */
#include <set>
#include <string>

#include "engine/resources/Resources.h"
#include "game/level/Stage.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "game/presentation/pool/EffectHandler.h"
#include "game/presentation/pool/PoolManager.h"
#include "game/targets/skittles/Skittle.h"
#include "game/ui/announcers/AnnouncerController.h"
#include "game/ui/announcers/BaseAnnouncer.h"
#include "game/ui/announcers/StrikeAnnouncer.h"
#include "sdk/haptics/HapticsDevice.h"
#include "tests/game/ui/support/UiFixture.h"

using Bowling::BaseAnnouncer;

namespace {

class AnnouncerTest : public GameTests::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The broker is static, so both its flag and its device are set for each test instead of
        // being inherited from the previous one.
        Bowling::TapticBroker::TaptickDisabled = false;
        Bowling::TapticBroker::SetDevice(&haptics);
        WriteStage("Stages/Ten", 60.0f, 10);
        // The burst carries an `EffectHandler`, which `Bursts` counts, and a `PoolObject` whose
        // name identifies it to the pool.
        WriteAsset("Effects/Burst", R"({"template": {"name": "Burst", "components": [
            {"type": "EffectHandler"}, {"type": "PoolObject", "Name": "Burst"}]}})");
        scene->CreateGameObject("Pool").AddComponent<Bowling::PoolManager>();

        auto& root = Rect("Captions");
        strike = &MakeAnnouncer<Bowling::StrikeAnnouncer>("Strike", root, {"STRIKE!"});
        strike->endScale = {1.5f, 1.5f};
        praise = &MakeAnnouncer<BaseAnnouncer>("Praise", root, {"GREAT!", "NICE!", "COOL!"});
        controller = &root.GetGameObject().AddComponent<Bowling::AnnouncerController>();
        controller->strikeAnnouncer = strike;
        controller->winAnnouncer = praise;
        controller->strikeEffect = {"Effects/Burst", resources->LoadTemplate("Effects/Burst")};
        // Finishing the root comes last, once the controller has both announcers and its effect.
        // The announcers themselves were already finished in `MakeAnnouncer`.
        Finish(root);
    }
    void TearDown() override {
        // The device is a member of this fixture, so the static broker has to let go of it before
        // the fixture is destroyed.
        Bowling::TapticBroker::SetDevice(nullptr);
        UiFixture::TearDown();
    }

    // Wires the caption by hand: text and canvas group sit on the announcer's own object, and all
    // links are set before `Finish`. Works for `BaseAnnouncer` and classes derived from it.
    template <class A>
    A& MakeAnnouncer(const std::string& name, Engine::RectTransform& parent,
                     std::vector<std::string> texts) {
        auto& rect = Rect(name, &parent);
        auto& group = rect.GetGameObject().AddComponent<Engine::CanvasGroup>();
        auto& text = rect.GetGameObject().AddComponent<Engine::Text>();
        auto& announcer = rect.GetGameObject().AddComponent<A>();
        announcer.announcerTexts = std::move(texts);
        announcer.announcerText = &text;
        announcer.canvasGroup = &group;
        Finish(rect);
        return announcer;
    }

    /// A stage of ten pins whose verdict counts `fallen` of them.
    void Verdict(int fallen) {
        auto& stage = resources->InstantiateAs<Bowling::Stage>("Stages/Ten");
        RunFrames(2);
        // Tips pins over by turning them 90 degrees about x, which is what the verdict counts as
        // fallen. `at` throws if `fallen` exceeds the ten pins of the stage.
        for (int i = 0; i < fallen; ++i) {
            stage.Skittles().at(i)->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        }
        stage.CheckWin();
        // The verdict is not immediate, so time has to pass before the count is read.
        RunSeconds(1.8f);
        // Checks the set-up itself. A failed assertion leaves only this helper, not the test that
        // called it.
        ASSERT_EQ(stage.FallenSkittles(), fallen);
        // Removes the stage so that the next case starts with fresh, upright pins.
        stage.GetGameObject().Destroy();
    }

    int Bursts() const {
        return static_cast<int>(scene->FindObjectsOfType<Bowling::EffectHandler>().size());
    }

    Sdk::HapticsDevice haptics{log};
    Bowling::StrikeAnnouncer* strike = nullptr;
    BaseAnnouncer* praise = nullptr;
    Bowling::AnnouncerController* controller = nullptr;
};

}  // namespace

TEST_F(AnnouncerTest, CaptionsStartHidden) {
    EXPECT_FALSE(strike->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(praise->GetGameObject().IsActiveSelf());
}

TEST_F(AnnouncerTest, AStrikeAPartialHitAndAMissEachGetTheirCaptionEffectAndPulse) {
    using Impact = Sdk::HapticsDevice::Impact;
    const struct {
        int fallen;
        bool strikeShown;
        bool praiseShown;
        int bursts;
        Impact pulse;
    } cases[] = {
        {10, true, false, 1, Impact::Heavy},
        {7, false, true, 0, Impact::Medium},
        {0, false, false, 0, Impact::Light},  // stands for "no pulse"
    };
    for (const auto& c : cases) {
        // Clears what the previous case left. `Verdict` runs for only 1.8 s while a caption lasts
        // about 2.2 s, so the strike caption of the first case could otherwise still be active in
        // the second. The extra frame lets destroyed effects leave the scene before they are
        // counted.
        strike->GetGameObject().SetActive(false);
        praise->GetGameObject().SetActive(false);
        for (auto* effect : scene->FindObjectsOfType<Bowling::EffectHandler>()) effect->GetGameObject().Destroy();
        RunFrames(1);
        // The device's counters keep growing through the loop, so each case compares against the
        // values taken just before its verdict.
        const int heavy = haptics.GetCount(Impact::Heavy);
        const int medium = haptics.GetCount(Impact::Medium);
        Verdict(c.fallen);
        EXPECT_EQ(strike->GetGameObject().IsActiveSelf(), c.strikeShown) << c.fallen << " of 10";
        EXPECT_EQ(praise->GetGameObject().IsActiveSelf(), c.praiseShown) << c.fallen << " of 10";
        EXPECT_EQ(Bursts(), c.bursts) << c.fallen << " of 10";
        const int heavyNow = haptics.GetCount(Impact::Heavy) - heavy;
        const int mediumNow = haptics.GetCount(Impact::Medium) - medium;
        // With 7 fallen pins, for example, the heavy count must not change and the medium count
        // must grow by exactly one.
        EXPECT_EQ(heavyNow, c.pulse == Impact::Heavy ? 1 : 0) << c.fallen << " of 10";
        EXPECT_EQ(mediumNow, c.pulse == Impact::Medium ? 1 : 0) << c.fallen << " of 10";
        if (c.fallen == 0) {
            EXPECT_EQ(heavyNow + mediumNow, 0) << "a miss asks for no pulse";
        }
    }
}

TEST_F(AnnouncerTest, ACaptionFadesInIsFullyVisibleUntilTwoSecondsAndIsGoneAtTwoPointTwo) {
    // The steps below add up to checks at 0.1, 0.25, 1.95, 2.1 and 2.25 s. With a fade of 0.2 s
    // that is halfway in, just after fading in, just before two seconds, halfway out, and just
    // after the end.
    praise->fadeAnimationInfo.duration = 0.2f;
    praise->Show();
    auto& group = *praise->canvasGroup;
    // No frame has run yet, so `Show` itself must set the alpha to zero; otherwise the caption
    // would flash before fading in.
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f);
    RunSeconds(0.1f);
    EXPECT_GT(group.GetAlpha(), 0.0f);
    EXPECT_LT(group.GetAlpha(), 1.0f);
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f) << "fully visible at 0.25 s";
    RunSeconds(1.7f);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f) << "still fully visible at 1.95 s";
    RunSeconds(0.15f);
    EXPECT_LT(group.GetAlpha(), 1.0f) << "fading out after two seconds";
    EXPECT_TRUE(praise->GetGameObject().IsActiveSelf());
    RunSeconds(0.15f);
    EXPECT_FALSE(praise->GetGameObject().IsActiveSelf()) << "gone at 2.2 s";
}

TEST_F(AnnouncerTest, EachShowPicksItsTextFromTheListAndTheStrikeGrows) {
    std::set<std::string> picked;
    // Thirty shows make a missed text very unlikely: with even, independent picks among three, the
    // chance is about 3 × (2/3)^30, under two in 100,000.
    for (int i = 0; i < 30; ++i) {
        praise->Show();
        picked.insert(praise->announcerText->GetText());
        praise->Hide();
        RunFrames(15);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"GREAT!", "NICE!", "COOL!"}));

    strike->Show();
    EXPECT_EQ(strike->announcerText->GetText(), "STRIKE!");
    // Half a second is enough for the growth to finish, so the scale must equal the `endScale` of
    // 1.5 set in the fixture.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(strike->GetTransform().GetLocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(strike->GetTransform().GetLocalScale().y, 1.5f);
}
