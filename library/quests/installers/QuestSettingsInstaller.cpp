/*
 * Validates both quest configurations and then binds them as ready instances. The checks run from
 * the outside in, references before contents, and the first problem ends the installation with a
 * QuestError that carries this asset's name.
 */
#include "library/quests/installers/QuestSettingsInstaller.h"

#include <string>

#include "engine/di/DiContainer.h"
#include "library/quests/QuestError.h"

namespace TorvaneCommon::Quest {

namespace {

// An empty `problem` means that nothing was found, so callers can pass a check's result straight
// in.
void Check(const std::string& problem, const std::string& where) {
    if (!problem.empty()) throw QuestError(where + ": " + problem);
}

// The null test must come first, since FindProblem is called through the pointer.
void CheckTask(const std::shared_ptr<Quests::Config::TaskData>& task, const std::string& where) {
    if (!task) throw QuestError(where + ": an empty task reference");
    Check(task->FindProblem(), where);
}

}  // namespace

void QuestSettingsInstaller::InstallBindings(Engine::DiContainer& container) {
    const std::string where = "QuestSettingsInstaller '" + GetName() + "'";
    if (!AchievementsConfig || !DailyQuestsConfig)
        throw QuestError(where + ": both configurations must be set");
    // Checked here, once: a null part found later, in the middle of play, would bring the game
    // down rather than fail with a message.
    for (const auto& task : AchievementsConfig->TasksData) CheckTask(task, where);
    for (const auto& category : DailyQuestsConfig->Categories) {
        if (!category) throw QuestError(where + ": an empty daily category reference");
        for (const auto& item : category->Items) CheckTask(item.TaskData, where);
    }
    // Without entries the last index in TryGetExtraReward would be -1 and the step would return to
    // 0, where no entry exists.
    if (DailyQuestsConfig->ExtraReward.empty())
        throw QuestError(where + ": the daily configuration needs at least one ExtraReward");
    for (const auto& reward : DailyQuestsConfig->ExtraReward) {
        if (!reward) throw QuestError(where + ": an empty ExtraReward reference");
    }
    // Binding waits until all checks have passed, so a rejected configuration is never bound. The
    // types are written with their namespace because the plain names mean this class's members
    // here.
    container.Bind<Quests::Config::AchievementsConfig>()
        .FromInstance(AchievementsConfig)
        .AsSingle();
    container.Bind<Quests::Config::DailyQuestsConfig>().FromInstance(DailyQuestsConfig).AsSingle();
}

}  // namespace TorvaneCommon::Quest
