/*
 * Draws the level goal and the day tasks as rows of one pooled list and passes taps on their
 * buttons to the controller. A refresh empties the list, fills the goal row and then the task rows
 * from the tables and preferences, and finally moves collected rows down. The pages set on each
 * button are also state: the controller reads them on a tap, and the sorting reads them to find
 * collected rows. Because rows are reused, a button's previous tap handler has to be taken off
 * before a new one is added.
 */
#include "puzzle/rewards/LongTermRewardUI.h"

#include <stdexcept>
#include <string>

#include "core/module/ModuleMgr.h"
#include "data/player/PreferencesRecords.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/rewards/BaseDayRewardVO.h"
#include "data/tables/rewards/LongTermRewardVOModel.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "puzzle/rewards/LongTermRewardModel.h"
#include "puzzle/rewards/LongTermRewardUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G503_longTermReward/btn_getReward.h"
#include "puzzle/screens/binders/G503_longTermReward/com_progress.h"
#include "puzzle/screens/binders/G503_longTermReward/com_reward.h"
#include "puzzle/screens/binders/G503_longTermReward/com_taskItem.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

using QuorelCore::TextFormat;
using UI::G503_longTermReward::btn_getReward;
using UI::G503_longTermReward::com_taskItem;
using Util = PuzzleScreenUtil;

constexpr int32_t CashReward = Data::BaseDayRewardVO::RewardCash;

// A translated text with braces of its own is shown as it is rather than refused.
template <class... A>
std::string Formatted(const std::string& format, const A&... args) {
    try {
        return TextFormat::Of(format, args...);
    } catch (const std::exception&) {
        LogUtil::LogWarning("[LongTermRewardUI] a text does not format: " + format);
        return format;
    }
}

void SetLooping(Toolkit::Transition* transition, bool looping) {
    if (transition == nullptr) {
        return;
    }
    if (looping) {
        // A transition that already plays is left running, so a refresh does not make it jump back
        // to its start.
        if (!transition->Playing()) {
            transition->Play(-1);
        }
    } else {
        transition->Stop(false);
    }
}

// The pointer leads into the stored list itself, so use it at once and do not keep it across a
// change of that list.
const Data::DayTaskDate* DayTaskAt(int32_t index) {
    const auto& list = Util::Prefs().Get(PreferencesField::dayTaskDateList);
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
        return nullptr;
    }
    return &(*list)[static_cast<std::size_t>(index)];
}

}  // namespace

LongTermRewardUI::LongTermRewardUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // The cast gives null for a controller of another type, which is why later uses of ctrl test
    // it first.
    ctrl = dynamic_cast<LongTermRewardUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

LongTermRewardUI::~LongTermRewardUI() = default;

void LongTermRewardUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G503_longTermReward";
    info.assetName = "com_reward";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void LongTermRewardUI::OnInit() {
    model = moduleMgr != nullptr
                ? dynamic_cast<LongTermRewardModel*>(moduleMgr->GetModel("LongTermRewardModel"))
                : nullptr;
}

void LongTermRewardUI::OnBind() {
    ui = dynamic_cast<UI::G503_longTermReward::com_reward*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[LongTermRewardUI]The bound component is not a com_reward");
    }
    _comProgress = ui->com_progress;
    if (model != nullptr) {
        // The first row becomes the one the controller uses to justify coin payments; the setter
        // ignores a null, so an empty table leaves the earlier value.
        model->SetCurrentDayRewardVO(LongTermRewardModel::GetVo(0));
    }
    LongTermRewardUICtrl* owner = ctrl;
    _comProgress->btn_close->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([owner](Toolkit::EventContext&) {
            if (owner != nullptr) {
                owner->CloseUI({});
            }
        }));
}

void LongTermRewardUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    RefreshList();
}

void LongTermRewardUI::RefreshList() {
    Toolkit::List& list = *_comProgress->dayTasksList;
    list.RemoveChildrenToPool();
    // The goal goes in before the tasks so that, while it stays, it holds position 0, which
    // SortList never moves.
    if (auto* goal = dynamic_cast<com_taskItem*>(list.AddItemFromPool())) {
        FillLevelGoal(*goal);
    }
    const std::vector<const Data::BaseDayRewardVO*> rows = LongTermRewardModel::GetVoList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (auto* row = dynamic_cast<com_taskItem*>(list.AddItemFromPool())) {
            // The position serves twice, as the row in the reward table and as the entry in the
            // player's task list, so the two must keep the same order.
            FillDayTask(*row, static_cast<int32_t>(i));
        }
    }
    SortList();
}

void LongTermRewardUI::FillLevelGoal(com_taskItem& row) {
    const std::string goal = LongTermRewardModel::GetCurCompleteScore();
    // An empty text means there is no current goal. Leaving here is also what allows vo to be used
    // below without a null test.
    if (goal.empty()) {
        _comProgress->dayTasksList->RemoveChildToPool(&row);
        return;
    }
    const PreferencesMgr& prefs = Util::Prefs();
    // While goal 2 is being paid, mGoalInFlight and the stored index are both 2, so the row gets
    // page 0 and Collect turns further taps away. Once the index is 3 they differ and the next
    // goal is judged on its own.
    const bool inFlight =
        ctrl != nullptr && ctrl->mGoalInFlight == prefs.longTermGpCardCurrentIndex();
    const bool collectable = LongTermRewardModel::CheckHaveRewardToCollect() && !inFlight;
    const int32_t page = collectable ? 2 : 0;
    row.longreward->SetSelectedIndex(page);
    const Data::LongTermRewardVO* vo = LongTermRewardModel::GetCurLongTermRewardVO();
    // On false the row has already gone back to the pool and must not be touched any more.
    if (!SetUpButton(row, page, CashReward, vo->reward, LevelGoal)) {
        return;
    }
    row.taskDsc->SetText(
        Formatted(Util::Translate("Reach Level [color=#FFFF00]{0}[/color]"), goal));
    row.taskCount->SetText(Formatted("{0}/{1}", prefs.level(), goal));
    // This has to follow SetUpButton, which stops the same animation for the level goal because
    // that row has no day task.
    SetLooping(row.btn_getReward->getRewardAnim, collectable);
}

void LongTermRewardUI::FillDayTask(com_taskItem& row, int32_t index) {
    const Data::BaseDayRewardVO* vo = LongTermRewardModel::GetVo(index);
    const Data::DayTaskDate* task = DayTaskAt(index);
    if (vo == nullptr || task == nullptr) {
        return;
    }
    row.longreward->SetSelectedIndex(task->finishState == 1 ? 1 : 0);
    if (!SetUpButton(row, task->finishState, vo->dayrewardType, vo->dayreward, index)) {
        return;
    }
    if (vo->daytaskType >= Data::BaseDayRewardVO::TypeGoal &&
        vo->daytaskType <= Data::BaseDayRewardVO::TypeCombo) {
        // A text that cannot be formatted costs only the description; the count, amount and button
        // page below are still set.
        try {
            row.taskDsc->SetText(vo->FormatDescription(Util::Translate(vo->daytaskDec)));
        } catch (const std::exception&) {
            LogUtil::LogWarning("[LongTermRewardUI] a task text does not format: " +
                                vo->daytaskDec);
        }
    }
    // The first number of the completion info is the target, so 3 done of 5 shows as "3/5"; an
    // empty list gives a target of 0.
    const int32_t target = vo->daytaskCompleteinfo.empty() ? 0 : vo->daytaskCompleteinfo[0];
    row.taskCount->SetText(Formatted("{0}/{1}", task->daytaskComplete, target));
    btn_getReward& button = *row.btn_getReward;
    // SetUpButton has written the amount in the cash format. Here a reward of another kind
    // replaces it with the plain number, so the order of the two matters.
    button.rewardValue->SetText(vo->dayrewardType == CashReward
                                    ? Formatted("{0}", WorldMoneyGate::Rupiah(vo->dayreward))
                                    : TextFormat::FloatText(vo->dayreward));
    // This replaces the 0 set by SetUpButton. Page 1 marks the row as collected, both for SortList
    // and for the controller's refusal of a second collection.
    button.getReward->SetSelectedIndex(task->getreward);
}

bool LongTermRewardUI::SetUpButton(com_taskItem& row, int32_t finishPage, int32_t rewardKind,
                                   float amount, int32_t dayTask) {
    btn_getReward& button = *row.btn_getReward;
    button.rewardFinish->SetSelectedIndex(finishPage);
    button.isPpk->SetSelectedIndex(rewardKind);
    button.rewardValue->SetText(Formatted("{0}", WorldMoneyGate::Rupiah(amount)));
    button.getReward->SetSelectedIndex(0);
    // Without the removal a reused button would keep its old handler too, and one tap would call
    // Collect twice, possibly for two different tasks.
    if (auto found = mTapIds.find(&button); found != mTapIds.end()) {
        button.OnClick().Remove(found->second);
    }
    LongTermRewardUICtrl* owner = ctrl;
    com_taskItem* item = &row;
    mTapIds[&button] = button.OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([owner, item, dayTask](Toolkit::EventContext&) {
            if (owner != nullptr) {
                owner->Collect(*item, dayTask);
            }
        }));
    const Data::DayTaskDate* task = dayTask == LevelGoal ? nullptr : DayTaskAt(dayTask);
    // The level goal has no task entry, so its parts stay visible; a day task hides them once
    // getreward is no longer 0.
    const bool open = task == nullptr || task->getreward == 0;
    for (Toolkit::Object* part : std::initializer_list<Toolkit::Object*>{
             button.icon_cd, button.rewardIcon, button.rewardValue, row.taskCount}) {
        part->SetVisible(open);
    }
    SetLooping(button.getRewardAnim,
               task != nullptr && task->finishState == 1 && task->getreward != 1);
    // This stands last because the row leaves the list here, and the caller learns from false that
    // it has to stop.
    if (rewardKind == CashReward && !BoardRewardGate::IsGiftSwitchOn()) {
        _comProgress->dayTasksList->RemoveChildToPool(&row);
        return false;
    }
    return true;
}

// Each outer pass looks upwards from i - 1 for the nearest collected row and moves it to the end.
// With collected rows starred, G A* B* C D becomes G A* C D B* and then G C D B* A*, so collected
// rows can change order among themselves while the open ones keep theirs.
void LongTermRewardUI::SortList() {
    Toolkit::List& list = *_comProgress->dayTasksList;
    const int n = list.NumChildren();
    for (int i = n - 1; i >= 1; --i) {
        for (int j = i - 1; j >= 1; --j) {
            auto* row = dynamic_cast<com_taskItem*>(list.GetChildAt(j));
            if (row != nullptr && row->btn_getReward->getReward->SelectedIndex() == 1) {
                list.SetChildIndex(row, n - 1);
                break;
            }
        }
    }
}

}  // namespace ProjectApp
