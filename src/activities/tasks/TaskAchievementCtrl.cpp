#include "activities/tasks/TaskAchievementCtrl.h"

#include <memory>

#include "activities/tasks/TaskAchievementConfigModel.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/CommonConfig.h"

namespace ProjectApp {

void TaskAchievementCtrl::Init() {
    if (CommonConfig::TaskAchievementUI) {
        BaseCtrl::Init();
    }
}

void TaskAchievementCtrl::Dispose() {
    if (CommonConfig::TaskAchievementUI) {
        BaseCtrl::Dispose();
    }
}

void TaskAchievementCtrl::OnInit() {
    if (model == nullptr && moduleMgr != nullptr) {
        model = dynamic_cast<TaskAchievementConfigModel*>(
            moduleMgr->GetModel("TaskAchievementConfigModel"));
    }
}

void TaskAchievementCtrl::AddListener() {
    listeners.Add<&TaskAchievementCtrl::OnUpdateTaskDic>(ctrlDispatcher, CtrlMsg::Game_StartBefore,
                                                         this);
    listeners.Add<&TaskAchievementCtrl::OnUpdateTaskDic>(ctrlDispatcher, CtrlMsg::UpdateTaskDic,
                                                         this);
    listeners.Add<&TaskAchievementCtrl::OnNewDays>(ctrlDispatcher, CtrlMsg::NewDays, this);
    listeners.Add<&TaskAchievementCtrl::OnClaimTaskAchievement>(
        ctrlDispatcher, CtrlMsg::ClaimTaskAchievement, this);
}

void TaskAchievementCtrl::UpdataTaskDic() {
    if (model == nullptr) {
        return;
    }
    model->TaskDic.clear();
    Fill(model->dailyTaskBaseList, TaskAchievementConfigModel::DailyKind);
    Fill(model->achieveBaseList, TaskAchievementConfigModel::AchievementKind);
    if (ctrlDispatcher != nullptr) {
        ctrlDispatcher->Dispatch(CtrlMsg::UpdataTaskAchivenmentUI);
    }
}

void TaskAchievementCtrl::Fill(const std::vector<Data::TaskVO>& list, int32_t kind) {
    const PreferencesMgr* preferences = PreferencesMgr::Instance();
    const Data::Preferences* document =
        preferences != nullptr ? preferences->GetPreferences() : nullptr;
    for (const Data::TaskVO& row : list) {
        // A claimed row with a follow-up gives way to the next row of its key.
        if (document != nullptr && row.IsClaim(*document) && row.joinId != 0) {
            continue;
        }
        // The kind of the list decides, so that a daily row of another type number cannot
        // replace the first row of its key.
        const TaskKeyRows* held = model->RowsOf(kind);
        if (held != nullptr && held->Find(row.taskKey) != nullptr) {
            continue;
        }
        model->RowsFor(kind).Put(row);
    }
}

void TaskAchievementCtrl::OnNewDays(const QuorelCore::Payload& /*arg*/) {
    PreferencesMgr* preferences = PreferencesMgr::Instance();
    if (preferences != nullptr && preferences->GetPreferences() != nullptr) {
        // A new day counts its daily tasks from zero; the lifetime counters and claims stay.
        preferences->Get(PreferencesField::daily)->clear();
        preferences->Get(PreferencesField::claim_dailytasks)->clear();
        preferences->Save(PreferencesField::daily);
        preferences->Save(PreferencesField::claim_dailytasks);
    }
    // Without the day's claims each daily key starts again at its first row; the rebuild
    // announces the change to the list.
    UpdataTaskDic();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeTaskAchievementCtrl() {
    return std::make_unique<TaskAchievementCtrl>();
}

}  // namespace ProjectApp
