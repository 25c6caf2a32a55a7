/*
 * Draws one task row and announces a press of its claim button. SetData stores a copy of the row
 * before calling the base class, and OnFreshView combines that copy with a fresh snapshot of the
 * player to fill the texts, the bar and the button. Progress is thus read anew at each refresh,
 * while the row changes just through SetData.
 */
#include "activities/tasks/TaskItemGCtrl.h"

#include <algorithm>

#include "activities/tasks/TaskAchievementGlobal.h"
#include "activities/tasks/TaskItemGCtrlRealize.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/CommonConst.h"
#include "toolkit/Button.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

using Handler = Toolkit::EventListener::Handler;

}  // namespace

void TaskItemGCtrlRealize::InitUI() {
    TaskItemGCtrl::InitUI();
    if (ui != nullptr && ui->btn_claim != nullptr) {
        // A reused row keeps one handler.
        ui->btn_claim->OnClick().Remove(Handler::Of<&TaskItemGCtrlRealize::OnClaimClick>(this));
        ui->btn_claim->OnClick().Add(Handler::Of<&TaskItemGCtrlRealize::OnClaimClick>(this));
    }
}

void TaskItemGCtrl::SetData(const QuorelCore::Payload& data) {
    // A payload of another type keeps the row stored earlier, or none, in which case OnFreshView
    // draws nothing.
    if (const auto* row = std::any_cast<Data::TaskVO>(&data)) {
        taskConfig = *row;
    }
    GCtrl::SetData(data);
}

void TaskItemGCtrl::OnFreshView() {
    if (ui == nullptr || !taskConfig) {
        return;
    }
    const Data::TaskVO& row = *taskConfig;
    const Data::TaskPlayer player = TaskAchievementGlobal::Instance()->Player();
    // Capping stops the display at the goal: with a goal of 10, a record of 12 shows as 10/10 and
    // 100 percent.
    const int32_t shown = std::min(row.GetRecord(player), row.value);
    if (ui->text_taskDescribe != nullptr) {
        ui->text_taskDescribe->SetText(row.GetName());
    }
    if (ui->text_rewardValue != nullptr) {
        ui->text_rewardValue->SetText(std::string(CommonConst::default_X) +
                                      QuorelCore::TextFormat::Of("{0}", row.reward));
    }
    if (ui->pb_taskProgress != nullptr) {
        // The cast comes before the division, since 3 / 10 in integers would be 0 instead of 30
        // percent. A goal of 0 or less shows an empty bar and avoids dividing by zero.
        ui->pb_taskProgress->SetValue(row.value > 0 ? static_cast<double>(shown) / row.value * 100
                                                    : 0.0);
    }
    if (ui->text_taskProgress != nullptr) {
        ui->text_taskProgress->SetText(QuorelCore::TextFormat::Of("{0}/{1}", shown, row.value));
    }
    if (ui->btn_claim != nullptr) {
        // The uncapped row decides here, not the shown number, and the button is greyed whenever
        // it cannot be pressed.
        const bool finished = row.IsFinish(player);
        ui->btn_claim->SetTouchable(finished);
        ui->btn_claim->SetGrayed(!finished);
    }
}

// Writes no claim and pays nothing itself; the message carries the whole row, so a listener has
// the key, goal and reward at hand.
void TaskItemGCtrl::OnClaim() {
    if (taskConfig && ctrlDispatcher != nullptr) {
        ctrlDispatcher->Dispatch(CtrlMsg::ClaimTaskAchievement, *taskConfig);
    }
}

}  // namespace ProjectApp
