/*
 * Answers finished daily tasks with a reward window, counts them per day and pays what the player
 * collects. A finish message carries a task position; OnFinish checks it against the row's daily
 * total, FinishTask builds the window, and Collect pays from its buttons. The counts are a stored
 * list indexed by task position, reset on a new day or when its length no longer fits the table. A
 * config flag chooses between two task tables, so a shared Claim remembers which one priced the
 * window.
 */
#include "activities/tasks/DailyTaskUICtrl.h"

#include <optional>
#include <string>
#include <vector>

#include "activities/tasks/DailyTaskModel.h"
#include "activities/tasks/DailyTaskUI.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/CoinTaskVariants.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/CongratulationBuilder.h"
#include "money/model/MMGlobal.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

using Btn = CommonCongratulateData::Btn;

constexpr std::string_view OpenedBoxUrl = "ui://A000_common/icon_box_o";
// How long the opened box stays on screen before the window closes.
constexpr float CloseDelay = 0.8f;

// Null also stands for preferences that are not loaded, so callers need one test only.
PreferencesMgr* Prefs() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    return prefs != nullptr && prefs->GetPreferences() != nullptr ? prefs : nullptr;
}

std::vector<const Data::BaseCoinTaskVO*> RowsInForce(bool first) {
    return Data::CoinTaskVariants::Rows(first);
}

bool ConfigFlag() {
    const PreferencesMgr* prefs = Prefs();
    // Without preferences the first table applies.
    return prefs == nullptr || prefs->configFlag();
}

std::string Whole(int64_t value) {
    return QuorelCore::TextFormat::Of("{0}", value);
}

}  // namespace

// One shown reward: the task and its table as they were when the window opened, so that the
// payment names the row that priced it; whichever button acts first pays.
struct DailyTaskUICtrl::Claim {
    // Already passed GetTaskFromVo when the claim is made, so it is not negative and Collect tests
    // only the upper end.
    int32_t index = 0;
    bool firstTable = true;
    int32_t reward = 0;
    bool paid = false;
};

DailyTaskUI* DailyTaskUICtrl::ui() const {
    return dynamic_cast<DailyTaskUI*>(HeldUI());
}

int32_t DailyTaskUICtrl::taskCount() {
    // The first table's length sets the number of positions for both tables. A longer second table
    // is cut to it, and a shorter one leaves positions that GetTaskFromVo answers with null.
    return static_cast<int32_t>(Data::CoinTask1VOModel::Instance()->GetVOList().size());
}

const Data::BaseCoinTaskVO* DailyTaskUICtrl::GetTaskFromVo(int32_t i) {
    if (i < 0 || i >= taskCount()) {
        return nullptr;
    }
    const std::vector<const Data::BaseCoinTaskVO*> rows = RowsInForce(ConfigFlag());
    const Data::BaseCoinTaskVO* row =
        i < static_cast<int32_t>(rows.size()) ? rows[static_cast<std::size_t>(i)] : nullptr;
    // A row missing cells holds its position without a task.
    return row != nullptr && row->IsUsable() ? row : nullptr;
}

void DailyTaskUICtrl::ResetDailyTaskList() {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    // The list gets one zero per position, which also brings an old list of another length to the
    // right size.
    prefs->Get(PreferencesField::coinTaskCount)->assign(static_cast<std::size_t>(taskCount()), 0);
    prefs->Save(PreferencesField::coinTaskCount);
}

int32_t DailyTaskUICtrl::ReceivedToday(int32_t i) {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr || i < 0) {
        return 0;
    }
    const Data::Preferences::IntList& counts = *prefs->Get(PreferencesField::coinTaskCount);
    // A position beyond the stored list counts as not received yet.
    return i < static_cast<int32_t>(counts.size()) ? counts[static_cast<std::size_t>(i)] : 0;
}

void DailyTaskUICtrl::OnInit() {
    if (model == nullptr && moduleMgr != nullptr) {
        model = dynamic_cast<DailyTaskModel*>(moduleMgr->GetModel("DailyTaskModel"));
    }
}

std::shared_ptr<QuorelCore::BaseUI> DailyTaskUICtrl::MakeUI() {
    return CreateUI<DailyTaskUI>();
}

void DailyTaskUICtrl::AddListener() {
    listeners.Add<&DailyTaskUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_DailyTaskUI_Open,
                                              this);
    listeners.Add<&DailyTaskUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_DailyTaskUI_Close,
                                               this);
    listeners.Add<&DailyTaskUICtrl::OnFinish>(uiCtrlDispatcher, UICtrlMsg::MM_DailyTaskUI_Finish,
                                              this);
    listeners.Add<&DailyTaskUICtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    listeners.Add<&DailyTaskUICtrl::OnNewDayStart>(ctrlDispatcher, CtrlMsg::MM_NewDayStart, this);
}

void DailyTaskUICtrl::OnGameStart(const QuorelCore::Payload& /*arg*/) {
    PreferencesMgr* prefs = Prefs();
    // Counts are tied to positions, so a list of another length cannot be matched to the tasks: 8
    // stored counts against 10 rows are replaced by ten zeros. A list of the right length is kept.
    if (prefs != nullptr && prefs->Get(PreferencesField::coinTaskCount)->size() !=
                                static_cast<std::size_t>(taskCount())) {
        ResetDailyTaskList();
    }
}

void DailyTaskUICtrl::OnNewDayStart(const QuorelCore::Payload& /*arg*/) {
    ResetDailyTaskList();
}

void DailyTaskUICtrl::OnFinish(const QuorelCore::Payload& arg) {
    // The payload has to hold exactly an int32_t; another integer type gives null here and the
    // finish is dropped with the warning.
    const auto* boxed = std::any_cast<int32_t>(&arg);
    if (boxed == nullptr) {
        LogUtil::LogWarning("[DailyTaskUICtrl] a finish without a task position");
        return;
    }
    const Data::BaseCoinTaskVO* row = GetTaskFromVo(*boxed);
    // The daily limit: with a total of 3, finishes pass at counts 0, 1 and 2 and stop at 3.
    if (row == nullptr || ReceivedToday(*boxed) >= row->total) {
        return;
    }
    FinishTask(*boxed, *row);
}

// Chooses the window by the row's flags. A congratulation row shows its coins, with a video button
// ahead of the plain one if it can be doubled; another row gets a card window, provided GpCardCtrl
// allows it. If it does not, the method returns and the finish is not counted.
void DailyTaskUICtrl::FinishTask(int32_t i, const Data::BaseCoinTaskVO& r) {
    std::optional<CongratulationBuilder> window;
    // The button callbacks hold the claim by shared pointer, so they see the same paid flag and it
    // lives on after this method returns.
    auto claim = std::make_shared<Claim>(Claim{i, ConfigFlag(), r.reward, false});
    if (r.isCongratulation) {
        window.emplace(MMGlobal::BuildCongratulation(Whole(r.reward)));
        auto collect = [claim](CommonCongratulationUICtrl& shown) { Collect(claim, shown, false); };
        if (r.isDouble) {
            window->AddFirstBtn(Btn::VideoBtn(
                [claim](CommonCongratulationUICtrl& shown) { Collect(claim, shown, true); },
                "DOUBLE COLLECT", std::nullopt));
            window->AddSecondBtn(Btn::NormalBtn(collect, "COLLECT"));
        } else {
            window->AddFirstBtn(Btn::NormalBtn(collect, "COLLECT"));
        }
        if (r.hasGpCard) {
            window->WithGpCard(false, false, nullptr, true);
        }
    } else if (GpCardCtrl::IsCanRewardCard()) {
        window.emplace(MMGlobal::BuildCongratulation(std::string()));
        window->WithGpCard(true, false, nullptr, true);
    } else {
        return;
    }
    // The finish is counted when the window shows, not when a button pays. If Show reports
    // failure, the count stays and the task can be finished again.
    if (window->Show()) {
        CountReceived(i);
    }
}

void DailyTaskUICtrl::CountReceived(int32_t i) {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr || i < 0) {
        return;
    }
    Data::Preferences::IntList& counts = *prefs->Get(PreferencesField::coinTaskCount);
    // A short list is extended instead of losing the finish: with 3 counts and position 5 it grows
    // to 6, positions 3 and 4 hold 0, and position 5 then becomes 1.
    if (static_cast<std::size_t>(i) >= counts.size()) {
        counts.resize(static_cast<std::size_t>(i) + 1, 0);
    }
    counts[static_cast<std::size_t>(i)] += 1;
    prefs->Save(PreferencesField::coinTaskCount);
}

// Pays at the click, without waiting for the window to close. A missing or closed screen skips
// only the visual part.
void DailyTaskUICtrl::Collect(const std::shared_ptr<Claim>& claim,
                              CommonCongratulationUICtrl& window, bool doubled) {
    if (claim->paid) {
        return;
    }
    // Set before any other work, so a second click on either button returns above.
    claim->paid = true;
    if (CommonCongratulationUI* shown = window.ui(); shown != nullptr && !shown->isClose) {
        shown->SetRewardUrl(OpenedBoxUrl);
        if (doubled) {
            shown->SetRewardText(Whole(int64_t{2} * claim->reward));
        }
        // The window stays up for CloseDelay after the payment, and its buttons should not react
        // in that time.
        shown->EnableClick(false);
        CloseLater(window, *shown);
    }
    // The server checks each request against the row's reward cell: a doubled reward is two
    // requests of the single amount.
    const std::vector<const Data::BaseCoinTaskVO*> rows = RowsInForce(claim->firstTable);
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr || claim->index >= static_cast<int32_t>(rows.size())) {
        LogUtil::LogWarning("[DailyTaskUICtrl] the task's row is gone: nothing paid");
    } else {
        const Data::BaseCoinTaskVO& row = *rows[static_cast<std::size_t>(claim->index)];
        // For a reward of 50, a doubled claim shows 100 and sends two credits of 50.
        for (int n = doubled ? 2 : 1; n > 0; --n) {
            prefs->SaveCredit(row.reward, row, "reward");
        }
    }
}

void DailyTaskUICtrl::CloseLater(CommonCongratulationUICtrl& window,
                                 CommonCongratulationUI& shown) {
    CommonCongratulationUICtrl* owner = &window;
    // A weak pointer lets the screen be destroyed during the delay. Comparing it with the owner's
    // current screen keeps the timer from closing a newer window that opened in the meantime.
    std::weak_ptr<QuorelCore::BaseUI> weak = shown.weak_from_this();
    QuorelCore::TimerUtil::General()->AddTimer(CloseDelay, [owner, weak](QuorelCore::TimerTask&) {
        const std::shared_ptr<QuorelCore::BaseUI> held = weak.lock();
        // Only the window that paid, and only while it is still open.
        if (held != nullptr && !held->isClose && owner->ui() == held.get()) {
            owner->CloseUI({});
        }
    });
}

}  // namespace ProjectApp
