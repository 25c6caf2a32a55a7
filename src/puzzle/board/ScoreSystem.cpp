/*
 * Turns the size of each cleared group into score and reports the gain to the day task. The score
 * itself lives in the preference field exp, so the static methods work without an instance and
 * share one value. The instance exists for its listener on EliminateStart, which looks up the
 * group's score, adds it and then sends the report.
 */
#include "puzzle/board/ScoreSystem.h"

#include <any>

#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/PreferencesRecords.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/puzzle/EliminateScoreVOModel.h"
#include "data/tables/puzzle/RewardScoresVOModel.h"
#include "data/tables/puzzle/TargetScoresVOModel.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/rewards/LongTermRewardModel.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {
using Listener = QuorelCore::GameDispatcher::ListenerType;
}  // namespace

ScoreSystem::ScoreSystem(QuorelCore::BaseECSWorld* world) : BaseSystem(world) {
    QuorelCore::GameDispatcher::Instance()->AddPriorityListener(
        GamePlayMsg::EliminateStart, Listener::Of<&ScoreSystem::OnEliminateStart>(this));
}

ScoreSystem::~ScoreSystem() {
    // Must name the same message, method and object as the constructor, and use the priority form
    // to match.
    QuorelCore::GameDispatcher::Instance()->RemovePriorityListener(
        GamePlayMsg::EliminateStart, Listener::Of<&ScoreSystem::OnEliminateStart>(this));
}

int32_t ScoreSystem::Score() {
    return PreferencesMgr::Instance()->exp();
}

void ScoreSystem::SetScore(int32_t value) {
    PreferencesMgr::Instance()->Set(PreferencesField::exp, value);
}

int32_t ScoreSystem::CalculateScoreSum(int32_t n) {
    return Data::EliminateScoreVOModel::Instance()->GetGroupScore(n);
}

int32_t ScoreSystem::CalculateScoreSingle(int32_t k) {
    return Data::EliminateScoreVOModel::Instance()->GetBlockScore(k);
}

int32_t ScoreSystem::TargetScore() {
    // Reads curLevel at each call, so the answer changes as soon as the level does.
    return Data::TargetScoresVOModel::Instance()->GetTargetScore(
        PreferencesMgr::Instance()->curLevel());
}

int32_t ScoreSystem::EndBonus(int32_t blocksLeft) {
    return Data::RewardScoresVOModel::Instance()->GetEndBonus(blocksLeft);
}

void ScoreSystem::OnEliminateStart(const QuorelCore::Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so the size has to be sent as exactly int32_t.
    const int32_t* size = std::any_cast<int32_t>(&payload);
    if (size == nullptr) {
        LogUtil::LogError("[ScoreSystem] EliminateStart without a group size");
        return;
    }
    const int32_t score = CalculateScoreSum(*size);
    // Added before the day task check, so the score still grows once the tasks are finished.
    SetScore(Score() + score);
    if (LongTermRewardModel::CheckDayTaskFnish()) {
        return;
    }
    Data::DayTaskDate report;
    report.daytaskType = 1;
    // The report carries this clear's gain, not the running total.
    report.daytaskComplete = score;
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::LongTermRewardReach,
                                                       QuorelCore::Payload(report));
}

}  // namespace ProjectApp
