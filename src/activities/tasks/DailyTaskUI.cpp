/*
 * Draws the daily task list and passes the close button on to the controller. OnBind finds the
 * list and gives it RenderTask as its renderer, and OnOpenBefore then sets the number of rows. The
 * screen keeps no task data of its own: each row is read from DailyTaskUICtrl's static methods
 * when it is drawn.
 */
#include "activities/tasks/DailyTaskUI.h"

#include <algorithm>

#include "activities/tasks/DailyTaskModel.h"
#include "activities/tasks/DailyTaskUICtrl.h"
#include "activities/ui/MM306_dailyTask/com_dailyTask.h"
#include "activities/ui/MM306_dailyTask/com_taskItem.h"
#include "data/tables/activity/BaseCoinTaskVO.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

using Handler = Toolkit::EventListener::Handler;

}  // namespace

// Both pointers can end up null: ctrl when another controller type is passed, model when the
// controller has not found its own yet.
DailyTaskUI::DailyTaskUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<DailyTaskUICtrl*>(&uiCtrl);
    model = ctrl != nullptr ? ctrl->model : nullptr;
    uiName = "DailyTaskUI";
}

void DailyTaskUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM306_dailyTask";
    info.assetName = "com_dailyTask";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isClosetWorldRaycast = true;
}

void DailyTaskUI::OnBind() {
    ui = baseUI;
    // If the cast fails, the list pointer stays null and OnOpenBefore skips the fill.
    auto* screen = dynamic_cast<UI::MM306_dailyTask::com_dailyTask*>(baseUI);
    if (screen == nullptr) {
        return;
    }
    list_taskTreeList = screen->list_taskTreeList;
    if (list_taskTreeList != nullptr) {
        list_taskTreeList->itemRenderer = [this](int index, Toolkit::Object& item) {
            RenderTask(index, item);
        };
    }
    if (screen->btn_close != nullptr) {
        screen->btn_close->OnClick().Add(Handler::Of<&DailyTaskUI::OnCloseClick>(this));
    }
}

void DailyTaskUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (list_taskTreeList != nullptr) {
        // Set at each opening, after the renderer is in place. The count covers unusable rows too,
        // so list positions match table positions.
        list_taskTreeList->SetNumItems(DailyTaskUICtrl::taskCount());
    }
}

void DailyTaskUI::RenderTask(int index, Toolkit::Object& item) {
    auto* cell = dynamic_cast<UI::MM306_dailyTask::com_taskItem*>(&item);
    // The position is looked up at each draw, so the row comes from the table that the config flag
    // selects at that moment.
    const Data::BaseCoinTaskVO* r = DailyTaskUICtrl::GetTaskFromVo(index);
    if (cell == nullptr || r == nullptr) {
        return;
    }
    using QuorelCore::TextFormat;
    if (cell->text_iconDesc != nullptr) {
        cell->text_iconDesc->SetText(TextFormat::Of("Combo\n\n{0}", r->GetCombo()));
    }
    if (cell->text_taskDescribe != nullptr) {
        cell->text_taskDescribe->SetText(r->content);
    }
    if (cell->text_rewardValue != nullptr) {
        cell->text_rewardValue->SetText(TextFormat::Of("{0}", r->reward));
    }
    if (cell->loader_icon != nullptr) {
        cell->loader_icon->SetUrl("ui://A000_common/" + r->imgUrl);
    }
    if (cell->text_taskProgress != nullptr) {
        // The stored count can exceed the total, for example after the table's total was lowered:
        // 7 received of 5 shows as 5/5.
        const int32_t received = std::min(DailyTaskUICtrl::ReceivedToday(index), r->total);
        cell->text_taskProgress->SetText(
            TextFormat::Of("Received/Total({0}/{1})", received, r->total));
    }
}

void DailyTaskUI::OnCloseClick(Toolkit::EventContext& /*context*/) {
    if (ctrl != nullptr) {
        // Closing goes through the controller, which holds the screen.
        ctrl->CloseUI({});
    }
}

}  // namespace ProjectApp
