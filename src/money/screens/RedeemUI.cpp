#include "money/screens/RedeemUI.h"

#include <algorithm>
#include <vector>

#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "money/roads/RedeemModel.h"
#include "money/screens/CashCardGCtrl.h"
#include "money/screens/RedeemUICtrl.h"
#include "presentation/uikit/CommonLoadMgr.h"
#include "toolkit/ComboBox.h"
#include "toolkit/List.h"

namespace ProjectApp {

RedeemUI::RedeemUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<RedeemUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

RedeemUI::~RedeemUI() = default;

void RedeemUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM502_redeem";
    info.assetName = "com_redeem";
    info.layerType = QuorelCore::UILayerType::Normal;
    info.isClosetWorldRaycast = true;
}

void RedeemUI::OnInit() {
    if (moduleMgr != nullptr) {
        mRedeemModel = dynamic_cast<RedeemModel*>(moduleMgr->GetModel("RedeemModel"));
    }
}

void RedeemUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (com_country != nullptr) {
        com_country->onChanged.Add([this](Toolkit::ComboBox&) { OnCountriesChanged(); });
    }
    if (list_giftRedeem != nullptr) {
        list_giftRedeem->SetVirtual();
        list_giftRedeem->itemRenderer = [this](int index, Toolkit::Object& cell) {
            GiftCardItemRenderList(index, cell);
        };
    }
    mGiftCardItems = std::make_unique<
        QuorelCore::CompatableValues<Toolkit::Object*, std::unique_ptr<CashCardGCtrl>>>(
        [this](Toolkit::Object* const& cell) { return NewCardItem(cell); });
}

void RedeemUI::SetCountries() {
    if (com_country == nullptr || mRedeemModel == nullptr) {
        return;
    }
    std::vector<std::string> icons;
    for (const std::string& code : mRedeemModel->countriesList) {
        icons.push_back(QuorelCore::CommonLoadMgr::GetFlag(code));
    }
    com_country->SetItems(mRedeemModel->countriesList);
    com_country->SetIcons(std::move(icons));
}

// A code the list does not hold leaves the box without a selection.
void RedeemUI::SelectCountry(const std::string& code) {
    if (com_country == nullptr || mRedeemModel == nullptr) {
        return;
    }
    const auto& countries = mRedeemModel->countriesList;
    const auto found = std::find(countries.begin(), countries.end(), code);
    const int index = found == countries.end() ? -1 : static_cast<int>(found - countries.begin());
    com_country->SetSelectedIndex(index);
}

void RedeemUI::SetGiftCardListInfo() {
    if (list_giftRedeem != nullptr && mRedeemModel != nullptr) {
        list_giftRedeem->SetNumItems(static_cast<int>(mRedeemModel->GiftCardList().size()));
    }
}

void RedeemUI::OnCountriesChanged() {
    if (com_country == nullptr || mRedeemModel == nullptr || ctrl == nullptr) {
        return;
    }
    const int index = com_country->SelectedIndex();
    const auto& countries = mRedeemModel->countriesList;
    if (index >= 0 && index < static_cast<int>(countries.size())) {
        ctrl->OnPostGiftList(countries[static_cast<size_t>(index)]);
    }
}

void RedeemUI::GiftCardItemRenderList(int index, Toolkit::Object& cell) {
    if (!mGiftCardItems || mRedeemModel == nullptr) {
        return;
    }
    std::unique_ptr<CashCardGCtrl>& tile = mGiftCardItems->Get(&cell);
    const auto& cards = mRedeemModel->GiftCardList();
    if (index < 0 || index >= static_cast<int>(cards.size())) {
        tile->SetData({});
        return;
    }
    tile->SetGiftStatus(ctrl != nullptr && ctrl->giftOn);
    tile->SetData(QuorelCore::Payload(cards[static_cast<size_t>(index)]));
}

// Every tile opens the account screen with its card.
std::unique_ptr<CashCardGCtrl> RedeemUI::NewCardItem(Toolkit::Object* cell) {
    auto tile = QuorelCore::GCtrl<UI::MM502_redeem::com_card>::Create<CashCardGCtrl>(cell);
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    tile->redeemEevent = [uiBus](const DiamondCardData& card) {
        uiBus->Dispatch(UICtrlMsg::C_OpenCashLoginUI, QuorelCore::Payload(card));
    };
    return tile;
}

}  // namespace ProjectApp
