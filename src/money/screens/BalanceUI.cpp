/*
 * Draws the coin history as a list whose cells are filled on demand from BalanceModel. OnBind and
 * OnOpenBefore prepare the component and its row renderer; later the controller changes the model
 * and calls UpdateCreditsList, which sets the row count, and the list calls ItemRenderer back for
 * its cells. The screen keeps no copy of the records, so the model must be updated before the
 * list.
 */
#include "money/screens/BalanceUI.h"

#include <stdexcept>
#include <string>

#include "core/module/ModuleMgr.h"
#include "core/time/DateTimeMgr.h"
#include "money/model/BalanceModel.h"
#include "money/screens/BalanceUICtrl.h"
#include "shell/ui/MM503_profile/com_balance.h"
#include "shell/ui/MM503_profile/com_balanceItem.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

BalanceUI::BalanceUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<BalanceUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void BalanceUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM503_profile";
    info.assetName = "com_balance";
    info.layerType = QuorelCore::UILayerType::Normal;
}

void BalanceUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<BalanceModel*>(moduleMgr->GetModel("BalanceModel"));
    }
}

void BalanceUI::OnBind() {
    ui = dynamic_cast<UI::MM503_profile::com_balance*>(baseUI);
    // A failed cast means a wrong component, which is reported by throwing; a missing list inside
    // the right one is merely tolerated later.
    if (ui == nullptr) {
        throw std::runtime_error("[BalanceUI]The bound component is not a com_balance");
    }
}

void BalanceUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (ui != nullptr && ui->list_balanceList != nullptr) {
        // Set before the first row count, because the list needs it to fill its cells.
        ui->list_balanceList->itemRenderer = [this](int index, Toolkit::Object& cell) {
            ItemRenderer(index, cell);
        };
    }
}

void BalanceUI::UpdateCreditsList() {
    if (ui == nullptr || ui->list_balanceList == nullptr || model == nullptr) {
        return;
    }
    // A null record list gives zero rows, which also removes the rows of an earlier reply.
    ui->list_balanceList->SetNumItems(model->credits ? static_cast<int>(model->credits->size())
                                                     : 0);
}

void BalanceUI::ItemRenderer(int index, Toolkit::Object& cell) {
    auto* row = dynamic_cast<UI::MM503_profile::com_balanceItem*>(&cell);
    // The index is checked against the current records: with 3 records, 0 to 2 are drawn and 3
    // leaves its cell as it was.
    if (row == nullptr || model == nullptr || !model->credits || index < 0 ||
        index >= static_cast<int>(model->credits->size())) {
        return;
    }
    const Protocol::CreditRecordData& record = (*model->credits)[static_cast<size_t>(index)];
    const auto set = [](Toolkit::TextField* field, const std::string& text) {
        if (field != nullptr) {
            field->SetText(text);
        }
    };
    set(row->text_time, QuorelCore::DateTimeMgr::DateTimeToMMDotdd(
                            QuorelCore::DateTimeMgr::GetDateTime(record.time)));
    set(row->text_change, std::to_string(record.change));
    set(row->text_from, record.from.value_or(""));
    set(row->text_amount, std::to_string(record.amount));
}

}  // namespace ProjectApp
