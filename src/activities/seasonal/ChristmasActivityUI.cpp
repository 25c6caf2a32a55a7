/*
 * Runs the event window, whose four panels sit in one list: prize progress, seven sign-in days, an
 * eight-cell wheel and the level tasks. OnBind fetches and checks the panels, then OnOpen fills
 * them from saved preferences and the model's tables. The wheel's result is drawn in advance by
 * PrepareSpinPanel. A click asks the controller for the spin, the marquee only moves the highlight
 * to the drawn cell, and FinishMarquee has the controller pay. A marquee cut short by closing is
 * paid by StopMarquee.
 */
#include "activities/seasonal/ChristmasActivityUI.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "activities/binders/MM510_ChristmasActivity/btn_get.h"
#include "activities/binders/MM510_ChristmasActivity/btn_signIn.h"
#include "activities/binders/MM510_ChristmasActivity/btn_spin.h"
#include "activities/binders/MM510_ChristmasActivity/com_ChristmasActivity.h"
#include "activities/binders/MM510_ChristmasActivity/com_LouckSpin.h"
#include "activities/binders/MM510_ChristmasActivity/com_LouckSpinitem.h"
#include "activities/binders/MM510_ChristmasActivity/com_christmasSign.h"
#include "activities/binders/MM510_ChristmasActivity/com_christmasSignItem.h"
#include "activities/binders/MM510_ChristmasActivity/com_longtask.h"
#include "activities/binders/MM510_ChristmasActivity/com_longtaskItem.h"
#include "activities/binders/MM510_ChristmasActivity/com_prize.h"
#include "activities/binders/MM510_ChristmasActivity/com_title.h"
#include "activities/seasonal/ChristmasActivityModel.h"
#include "activities/seasonal/ChristmasActivityUICtrl.h"
#include "core/module/ModuleMgr.h"
#include "core/timer/RoutineMgr.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/ChristmasSpinConstVOStatic.h"
#include "data/tables/app/LanguageCtrl.h"
#include "engine/input/Input.h"
#include "engine/time/Wait.h"
#include "money/model/MMCtrl.h"
#include "native/ChannelMgr.h"
#include "presentation/media/AudioMgr.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/Graph.h"
#include "toolkit/Group.h"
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

namespace Pkg = UI::MM510_ChristmasActivity;
using Data::ChristmasSpinConstVOStatic;

constexpr std::string_view CashIcon = "ui://MM510_ChristmasActivity/paypal";
constexpr std::string_view PointsIcon = "ui://MM510_ChristmasActivity/ipone";
// Pages of a day's finishSign controller; page 0 is a day that is neither signed nor open for
// signing now.
constexpr int SignedPage = 2;
constexpr int TodayPage = 1;
// Places in the list as the package lays it out. They hold only until OrderPanels moves the
// children, so OnBind alone looks panels up by them.
constexpr int PrizePanel = 0;
constexpr int SignPanel = 1;
constexpr int SpinPanel = 2;
constexpr int TaskPanel = 3;

PreferencesMgr* Prefs() {
    return PreferencesMgr::Instance();
}

// Adds a handler without removing earlier ones, so each button should be wired once. A missing
// button is skipped.
void OnClick(Toolkit::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [action = std::move(action)](Toolkit::EventContext&) { action(); }));
    }
}

// Without a language table the key itself is shown.
std::string Text(std::string_view key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language != nullptr ? language->Get(key) : std::string(key);
}

// Returns the pointer it checked, so a lookup or cast can be wrapped in place; a null throws and
// ends the binding.
template <class T>
T* Required(T* object, std::string_view what) {
    if (object == nullptr) {
        throw std::runtime_error("[ChristmasActivityUI]The package lacks " + std::string(what));
    }
    return object;
}

// The place in the array is the day counted from 0, the same index as the saved sign-in list and
// the sign table.
std::array<Pkg::com_christmasSignItem*, 7> SignItems(const Pkg::com_christmasSign& sign) {
    return {sign.daySign1, sign.daySign2, sign.daySign3, sign.daySign4,
            sign.daySign5, sign.daySign6, sign.daySign7};
}

// The order must match the rows of the spin table, because the drawn row index is also the cell
// where the highlight stops.
std::array<Pkg::com_LouckSpinitem*, 8> SpinCells(const Pkg::com_LouckSpin& spin) {
    return {spin.reward0, spin.reward1, spin.reward2, spin.reward3,
            spin.reward4, spin.reward5, spin.reward6, spin.reward7};
}

std::array<Pkg::com_longtaskItem*, 5> TaskItems(const Pkg::com_longtask& tasks) {
    return {tasks.taskReward1, tasks.taskReward2, tasks.taskReward3, tasks.taskReward4,
            tasks.taskReward5};
}

}  // namespace

ChristmasActivityUI::ChristmasActivityUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<ChristmasActivityUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

ChristmasActivityUI::~ChristmasActivityUI() = default;

void ChristmasActivityUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM510_ChristmasActivity";
    info.assetName = "com_ChristmasActivity";
    info.layerType = QuorelCore::UILayerType::Normal;
    info.isTickUpdate = true;
    info.isClosetWorldRaycast = true;
}

void ChristmasActivityUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<ChristmasActivityModel*>(
            moduleMgr->GetModel(std::string(ChristmasActivityModel::Name)));
    }
}

// The window needs all four panels with their items; a package without them is refused.
void ChristmasActivityUI::OnBind() {
    ui = Required(dynamic_cast<Pkg::com_ChristmasActivity*>(baseUI), "com_ChristmasActivity");
    Toolkit::List* list = Required(ui->activityLIst, "activityLIst");
    prize = Required(dynamic_cast<Pkg::com_prize*>(list->GetChildAt(PrizePanel)), "com_prize");
    sign = Required(dynamic_cast<Pkg::com_christmasSign*>(list->GetChildAt(SignPanel)),
                    "com_christmasSign");
    louck =
        Required(dynamic_cast<Pkg::com_LouckSpin*>(list->GetChildAt(SpinPanel)), "com_LouckSpin");
    task = Required(dynamic_cast<Pkg::com_longtask*>(list->GetChildAt(TaskPanel)), "com_longtask");
    // The point in root coordinates that is passed along with sign-in, spin and task rewards. It
    // keeps its default when the package has no marker.
    if (ui->spinPos != nullptr) {
        startPos = ui->spinPos->LocalToRoot({0, 0});
    }
    BindPrize();
    BindSign();
    BindSpin();
    for (Pkg::com_longtaskItem* item : TaskItems(*task)) {
        // Checked once here, so UpdateTask and SetActive can use the items without a null test.
        Required(item, "a task item");
        if (item->jindu != nullptr) {
            item->jindu->SetFillMethod(Toolkit::FillMethod::Horizontal);
        }
    }
    if (ctrl != nullptr) {
        ctrl->UpdateTaskState();
    }
}

// Shared by the four panels. A title without its rules group is left unwired.
void ChristmasActivityUI::BindTitle(Pkg::com_title* title) {
    if (title == nullptr || title->explain == nullptr) {
        return;
    }
    // The rules frame and the panel's rules text show and hide with the group.
    title->explain->AddMember(title->kuang);
    for (int k = 0; k < 4; ++k) {
        title->explain->AddMember(title->GetChild("rules" + std::to_string(k)));
    }
    Toolkit::Group* explain = title->explain;
    // The button only opens the text; closing it is left to OnUpdate.
    OnClick(title->btn_question_, [explain] { explain->SetVisible(true); });
}

void ChristmasActivityUI::BindPrize() {
    // The progress bars fill from the left.
    if (prize->jindu_Progress != nullptr) {
        prize->jindu_Progress->SetFillMethod(Toolkit::FillMethod::Horizontal);
    }
    // The button changes page at exactly 100 points: 99.99 still gives page 0.
    const bool full = Prefs()->iphoneValue() >= ChristmasActivityModel::PrizePoints;
    if (prize->btn_get != nullptr) {
        prize->btn_get->isHasVideo->SetSelectedIndex(0);
        prize->btn_get->getState->SetSelectedIndex(full ? 1 : 0);
    }
    OnClick(prize->btn_get, [this] {
        if (ctrl != nullptr) {
            ctrl->OnPrizeClick();
        }
    });
    if (prize->com_title_ != nullptr) {
        prize->com_title_->androidOrIOSCtrl->SetSelectedIndex(0);
    }
    BindTitle(prize->com_title_);
}

void ChristmasActivityUI::BindSign() {
    for (Pkg::com_christmasSignItem* item : SignItems(*sign)) {
        Required(item, "a sign-in day");
    }
    if (sign->btn_sign != nullptr) {
        // Page 0 once today is signed, page 1 while it is still to do; UpdateSignState keeps the
        // same rule.
        sign->btn_sign->signCtrl->SetSelectedIndex(Prefs()->christmasIsSign() ? 0 : 1);
    }
    OnClick(sign->btn_sign, [this] {
        if (ctrl != nullptr) {
            ctrl->SignIn(startPos.x, startPos.y);
        }
    });
    BindTitle(sign->com_title_);
}

void ChristmasActivityUI::BindSpin() {
    for (Pkg::com_LouckSpinitem* cell : SpinCells(*louck)) {
        Required(cell, "a wheel cell");
    }
    // The marquee moves this highlight without a null test, so it is required here.
    Required(louck->item_reward, "item_reward");
    OnClick(louck->btn_spin, [this] { OnSpinClick(); });
    BindTitle(louck->com_title_);
    // The task panel has no bind method of its own, so its title is wired here.
    BindTitle(task->com_title_);
}

// Needs OnBind to have run, since the panels are used directly. The reorder is harmless to the
// steps after it because they hold panel pointers, not list places. UpdateTask gets true here to
// attach the task clicks.
void ChristmasActivityUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    UpdatePhoneValue();
    ShowExplain(false);
    UpdateSignState();
    if (Prefs()->christmasIsSign()) {
        OrderPanels();
    }
    PrepareSpinPanel();
    UpdateTask(true);
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->HideMMBanner();
    }
}

// Any touch closes the rules text a question button opened.
void ChristmasActivityUI::OnUpdate() {
    // A tick that comes before binding finds prize null and stops, because ShowExplain reads all
    // four panels.
    if (prize != nullptr && Engine::Input::GetMouseButtonDown(0)) {
        ShowExplain(false);
    }
}

void ChristmasActivityUI::OnClose() {
    // Closing in the middle of a marquee still has the spin paid.
    StopMarquee();
}

void ChristmasActivityUI::ShowExplain(bool show) {
    for (Pkg::com_title* title :
         {prize->com_title_, sign->com_title_, louck->com_title_, task->com_title_}) {
        if (title != nullptr && title->explain != nullptr) {
            title->explain->SetVisible(show);
        }
    }
}

void ChristmasActivityUI::UpdatePhoneValue() {
    if (prize == nullptr) {
        return;
    }
    const float points = Prefs()->iphoneValue();
    if (prize->jindu_Progress != nullptr) {
        // 25 points fill a quarter of the bar and read 25/100.
        prize->jindu_Progress->SetFillAmount(points / ChristmasActivityModel::PrizePoints);
    }
    if (prize->jinduValue != nullptr) {
        prize->jinduValue->SetText(QuorelCore::TextFormat::Of("{0}/100", points));
    }
}

void ChristmasActivityUI::UpdateSignState() {
    if (sign == nullptr || model == nullptr) {
        return;
    }
    PreferencesMgr* prefs = Prefs();
    const auto& signs = prefs->Get(PreferencesField::christmasSignsList);
    const auto& rows = model->GetSignsVoList();
    const int32_t today = prefs->curchristmasSignDay();
    const bool signedToday = prefs->christmasIsSign();
    const auto items = SignItems(*sign);
    for (int32_t d = 0; d < static_cast<int32_t>(items.size()); ++d) {
        Pkg::com_christmasSignItem* item = items[static_cast<std::size_t>(d)];
        item->dayText->SetText(Text("DAY") + QuorelCore::TextFormat::Of("{0}", d + 1));
        // A day with no row in the sign table shows x0.
        const float reward = static_cast<std::size_t>(d) < rows.size()
                                 ? rows[static_cast<std::size_t>(d)].reward
                                 : 0.0f;
        item->rewardText->SetText(QuorelCore::TextFormat::Of("x{0}", reward));
        // Days past the end of the saved list get their label and reward, but their page is not
        // touched.
        if (static_cast<std::size_t>(d) >= signs->size()) {
            break;
        }
        // A finished day is settled first, so it shows as signed even when it is also the current
        // index. Missed and future days share page 0, and only an unsigned current day is
        // animated.
        if ((*signs)[static_cast<std::size_t>(d)].isFinish) {
            item->finishSign->SetSelectedIndex(SignedPage);
            item->signAnima->Stop();
        } else if (d != today || signedToday) {
            item->finishSign->SetSelectedIndex(0);
            item->signAnima->Stop();
        } else {
            item->dayText->SetText("[color=#FFFF00]" + Text("TODAY") + "[/color]");
            item->finishSign->SetSelectedIndex(TodayPage);
            item->signAnima->Play(-1);
        }
        // Once today is signed, the saved index is read as the next day to sign: index 2 turns DAY
        // 3 into TOMORROW. This has to follow the branches above, as it replaces the label set at
        // the top of the loop.
        if (d == today && signedToday) {
            item->dayText->SetText("[color=#FFFF00]" + Text("TOMORROW") + "[/color]");
        }
    }
    if (sign->btn_sign != nullptr) {
        sign->btn_sign->signCtrl->SetSelectedIndex(signedToday ? 0 : 1);
    }
}

// Once today's sign-in is done it goes last: prize, wheel, tasks, sign-in.
void ChristmasActivityUI::OrderPanels() {
    Toolkit::List* list = ui->activityLIst;
    // From prize, sign-in, wheel, tasks, the first move already gives the final order. The next
    // two pin the wheel and the tasks to their places if the list started out differently.
    list->SetChildIndex(sign, 3);
    list->SetChildIndex(louck, 1);
    list->SetChildIndex(task, 2);
}

void ChristmasActivityUI::PrepareSpinPanel() {
    SetActive(true);
    SetSpinButtonPages();
    if (model == nullptr) {
        return;
    }
    // Reset before the draw, since SetMaxCount writes curIndex. With an empty table no cell is
    // drawn, so curIndex stays 0 and maxCount becomes 56.
    model->curIndex = 0;
    model->lastIndex = 0;
    model->SetMaxCount();
    const ChristmasActivityModel::SpinRows& rows = model->GetVoList();
    if (rows.empty()) {
        LogUtil::Log("[ChristmnasActivityUI]voList is null");
        return;
    }
    const auto cells = SpinCells(*louck);
    // The highlight waits on cell 0, which matches the lastIndex of 0 the first marquee starts
    // from.
    louck->item_reward->SetPosition(cells[0]->Position());
    for (std::size_t c = 0; c < cells.size() && c < rows.size(); ++c) {
        Pkg::com_LouckSpinitem* cell = cells[c];
        const Data::ChristmasSpinVO& row = rows[c];
        cell->rewardType->SetSelectedIndex(1);
        // A row without both ends of its range leaves the cell's text and icon as they are.
        if (row.reward.size() < 2) {
            continue;
        }
        if (row.type == Data::ChristmasSpinVO::TypeCash) {
            cell->rewardValue->SetText(QuorelCore::TextFormat::Of(
                "Rp{0}~Rp{1}", MMCtrl::GetString(row.reward[0]), MMCtrl::GetString(row.reward[1])));
            cell->imgType->SetUrl(std::string(CashIcon));
        } else if (row.type == Data::ChristmasSpinVO::TypePhone) {
            // A range of 1 to 5 reads x1~x5.
            cell->rewardValue->SetText(
                QuorelCore::TextFormat::Of("x{0}~x{1}", row.reward[0], row.reward[1]));
            cell->imgType->SetUrl(std::string(PointsIcon));
        }
    }
}

void ChristmasActivityUI::SetSpinButtonPages() {
    if (louck == nullptr || louck->btn_spin == nullptr) {
        return;
    }
    // The two controllers run opposite ways: page 1 of spinContrl means a spin is possible, while
    // page 0 of IsFree means it is free.
    louck->btn_spin->spinContrl->SetSelectedIndex(ChristmasActivityUICtrl::CanSpin() ? 1 : 0);
    louck->btn_spin->IsFree->SetSelectedIndex(ChristmasActivityUICtrl::IsFreeSpin() ? 0 : 1);
}

// Locks the window's paying controls and its list together while a spin is under way.
// FinishMarquee or a refused spin unlocks them, and PrepareSpinPanel does so on opening.
void ChristmasActivityUI::SetActive(bool active) {
    if (louck->btn_spin != nullptr) {
        louck->btn_spin->SetTouchable(active);
    }
    ui->activityLIst->SetTouchable(active);
    if (sign->btn_sign != nullptr) {
        sign->btn_sign->SetTouchable(active);
    }
    for (Pkg::com_longtaskItem* item : TaskItems(*task)) {
        if (item->btn_get != nullptr) {
            item->btn_get->SetTouchable(active);
        }
    }
}

// The video may answer after the window has closed: the spin, counted by then, is paid at once.
void ChristmasActivityUI::OnSpinClick() {
    if (ctrl == nullptr || marqueeRunning) {
        return;
    }
    // Locked before the request goes out, because marqueeRunning stays false until the answer
    // comes and would not stop a second click.
    SetActive(false);
    // The callbacks may outlive the window, so they hold it weakly. The controller and the start
    // point are copied, which lets the first callback pay without a window.
    const std::weak_ptr<QuorelCore::BaseUI> self = weak_from_this();
    ChristmasActivityUICtrl* owner = ctrl;
    const Engine::Vector2 from = startPos;
    ctrl->Spin(
        [self, owner, from] {
            const std::shared_ptr<QuorelCore::BaseUI> window = self.lock();
            if (window == nullptr || window->isClose) {
                owner->PaySpin(from.x, from.y);
                return;
            }
            static_cast<ChristmasActivityUI*>(window.get())->StartMarquee();
        },
        [self] {
            const std::shared_ptr<QuorelCore::BaseUI> window = self.lock();
            if (window != nullptr && !window->isClose) {
                static_cast<ChristmasActivityUI*>(window.get())->SetActive(true);
            }
        });
}

void ChristmasActivityUI::StartMarquee() {
    QuorelCore::RoutineMgr* routines = QuorelCore::RoutineMgr::Instance();
    // Without the routine manager or the model there is no animation, so the spin goes straight to
    // payment. Returning alone would leave it unpaid and the window locked.
    if (routines == nullptr || model == nullptr) {
        FinishMarquee();
        return;
    }
    marqueeRunning = true;
    marquee = routines->StartRoutine(Marquee());
}

// The first matching test wins. With cell 3 drawn, k is 3 and m is 59: steps up to 13 each shorten
// the wait by 0.015 s, 14 to 46 take 0.06 s, 47 and 48 keep that, 49 to 55 take 0.2 s and 56 to 59
// take 0.4 s.
float ChristmasActivityUI::StepDelay(int32_t i, int32_t k, int32_t m, float current) {
    if (i <= k + 10) {
        return current - 0.015f;
    }
    if (12 < i && i < m - 12) {
        return 0.06f;
    }
    if (m - 10 <= i && i < m - 3) {
        return 0.2f;
    }
    if (i >= m - 3) {
        return 0.4f;
    }
    return current;
}

// Seven rounds of the eight cells past the drawn one: the highlight stops on the drawn cell.
Engine::Routine ChristmasActivityUI::Marquee() {
    const int32_t k = model->curIndex;
    const int32_t m = model->maxCount;
    const auto cells = SpinCells(*louck);
    // Steps count on past 8 and are wrapped only to pick a cell. From 0 to 59 the highlight makes
    // 60 stops, the last on cell 59 % 8 = 3. The lower bound of 0 keeps the wrapped index from
    // going negative.
    for (int32_t i = std::max(model->lastIndex, 0);; ++i) {
        // Tested after the last wait, so the highlight rests 0.4 s on the drawn cell before the
        // payment.
        if (i > m) {
            FinishMarquee();
            co_return;
        }
        // Each wait may build on the one before it, which is why FinishMarquee puts waiTime back
        // to StartWait.
        waiTime = StepDelay(i, k, m, waiTime);
        louck->item_reward->SetPosition(cells[static_cast<std::size_t>(i % Cells)]->Position());
        if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
            audio->PlayDynamicEffect(SpinSound, 0, true);
        }
        co_await Engine::Wait::Seconds{waiTime};
    }
}

void ChristmasActivityUI::FinishMarquee() {
    // Cleared before the payment, so that if the window closes from then on, StopMarquee returns
    // early and does not pay again.
    marqueeRunning = false;
    if (model != nullptr) {
        const auto cells = SpinCells(*louck);
        // Wraps into 0 to 7 even for a negative count: 59 gives 3 and -1 gives 7.
        const int32_t stop = ((model->maxCount % Cells) + Cells) % Cells;
        // The page number of the stop cell's icon_type becomes the step the next marquee starts
        // from.
        model->lastIndex = cells[static_cast<std::size_t>(stop)]->icon_type->SelectedIndex();
    }
    if (ctrl != nullptr) {
        ctrl->PaySpin(startPos.x, startPos.y);
    }
    waiTime = StartWait;
    // Read after the payment, so the button shows what is possible now that this spin is done.
    SetSpinButtonPages();
    SetActive(true);
}

void ChristmasActivityUI::StopMarquee() {
    if (!marqueeRunning) {
        return;
    }
    // The flag is cleared and the routine stopped before paying, so the marquee cannot reach
    // FinishMarquee and pay the same spin twice. The amount was drawn beforehand, so cutting the
    // animation short does not change it.
    marqueeRunning = false;
    if (QuorelCore::RoutineMgr* routines = QuorelCore::RoutineMgr::Instance()) {
        routines->StopRoutine(marquee);
    }
    if (ctrl != nullptr) {
        ctrl->PaySpin(startPos.x, startPos.y);
    }
}

// Redraws the task rows; the first call also attaches their clicks. Items without a table row are
// left alone, and so are rows beyond the five items.
void ChristmasActivityUI::UpdateTask(bool first) {
    if (task == nullptr || model == nullptr) {
        return;
    }
    const auto& rows = model->GetChristmasTaskVVoList();
    const int32_t level = Prefs()->level();
    const auto items = TaskItems(*task);
    for (std::size_t k = 0; k < items.size() && k < rows.size(); ++k) {
        Pkg::com_longtaskItem* item = items[k];
        const Data::ChristmasTaskVO& row = rows[k];
        item->rewardNum->SetText(QuorelCore::TextFormat::Of("x{0}", row.reward));
        item->progressText->SetText(Text("Reach Level") +
                                    QuorelCore::TextFormat::Of(" {0}", row.passLevel));
        // Level 12 against a goal of 10 reads 10/10, and level 4 reads 4/10. The inner max keeps
        // the upper bound from falling below 0, which std::clamp does not allow.
        item->imgText->SetText(QuorelCore::TextFormat::Of(
            "{0}/{1}", std::clamp(level, 0, std::max(row.passLevel, 0)), row.passLevel));
        // A goal of 0 or less counts as reached, which also avoids dividing by zero.
        item->jindu->SetFillAmount(row.passLevel > 0 ? static_cast<float>(level) /
                                                           static_cast<float>(row.passLevel)
                                                     : 1.0f);
        // The task is identified to the controller by the page set on the item, not by its place
        // in this loop.
        const int32_t index = item->rewardID->SelectedIndex();
        if (item->btn_get != nullptr) {
            item->btn_get->getState->SetSelectedIndex(ctrl != nullptr ? ctrl->CheckTaskState(index)
                                                                      : 0);
            item->btn_get->isHasVideo->SetSelectedIndex(1);
        }
        // Later refreshes pass false; attaching the handler again would make one click collect
        // more than once.
        if (first) {
            OnClick(item->btn_get, [this, index] {
                if (ctrl != nullptr) {
                    ctrl->CollectReward(index, startPos.x, startPos.y);
                }
            });
        }
    }
}

}  // namespace ProjectApp
