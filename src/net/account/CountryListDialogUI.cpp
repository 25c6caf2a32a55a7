/*
 * Shows the calling-code table as a virtual list and scrolls it to the selected country. OnBind
 * finds the list object, OnOpen loads the rows and installs the renderer, and RenderListItem fills
 * the item object the list hands it. Row controllers are kept by item object and not by index,
 * since a virtual list reuses its objects for different rows.
 */
#include "net/account/CountryListDialogUI.h"

#include "net/NetModuleFactories.h"
#include "net/account/CountryItemGCtrl.h"
#include "net/account/CountryListDialogUICtrl.h"
#include "net/account/GetVerifyCodeUICtrl.h"
#include "toolkit/Component.h"
#include "toolkit/List.h"

namespace ProjectApp {

CountryListDialogUI::CountryListDialogUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<CountryListDialogUICtrl*>(&uiCtrl);
    uiName = "CountryListDialogUI";
}

// Defined here, where CountryItemGCtrl is complete, as the unique_ptrs in items need.
CountryListDialogUI::~CountryListDialogUI() = default;

void CountryListDialogUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS612_amazon_sns";
    info.assetName = "com_list_dialog";
    // Over the phone-number screen that opens it, which is on the highest layer itself.
    info.layerType = QuorelCore::UILayerType::Highest;
    info.isNeedUIMask = true;
    info.isNeedUIMaskCloseEvent = true;
}

void CountryListDialogUI::OnBind() {
    ui = baseUI;
    if (ui == nullptr) {
        return;
    }
    Toolkit::Object* child = ui->GetChild("list");
    list = child != nullptr ? child->As<Toolkit::List>() : nullptr;
}

// Only the calling code is compared. If two rows share "1" and the second was chosen, the index is
// still that of the first.
int CountryListDialogUI::SelectedRowIndex(const std::vector<CountryPhoneBean>& rows) {
    const auto& selected = GetVerifyCodeUICtrl::currentSelectedCountryBean;
    if (!selected) {
        return 0;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].countryNum == selected->countryNum) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void CountryListDialogUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    if (list == nullptr) {
        return;
    }
    // Rows and renderer must be in place before SetNumItems, since rendering reads both.
    rows = GetVerifyCodeUICtrl::getList();
    list->itemRenderer = [this](int index, Toolkit::Object& item) { RenderListItem(index, item); };
    list->SetVirtual();
    list->SetNumItems(static_cast<int>(rows.size()));
    // Row 3, for example, gives a position of 150.
    list->SetScrollPos(RowPitch * static_cast<float>(SelectedRowIndex(rows)));
}

void CountryListDialogUI::RenderListItem(int index, Toolkit::Object& item) {
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        return;
    }
    // The first use of an item object inserts a null entry, filled just below; later uses only
    // replace its data.
    std::unique_ptr<CountryItemGCtrl>& row = items[&item];
    if (!row) {
        row = QuorelCore::GCtrl<UI::CS612_amazon_sns::com_country_item>::Create<CountryItemGCtrl>(
            &item);
    }
    row->SetData(rows[static_cast<std::size_t>(index)]);
}

std::unique_ptr<QuorelCore::BaseUI> MakeCountryListDialogUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<CountryListDialogUI>(uiCtrl);
}

}  // namespace ProjectApp
