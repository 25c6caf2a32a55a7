/*
 * Lists the gift records held by InfoModel in a virtual list. Binding installs the renderer and
 * the row controller store; opening, or a later info update passed on by the controller, calls
 * OnUpdataInfo, which sets the count. The list then asks GiftWalletItemRenderList to fill its
 * cells. Both steps fetch the records anew, so the screen holds no copy that could go stale.
 */
#include "money/screens/GiftWalletUI.h"

#include <stdexcept>

#include "core/module/ModuleMgr.h"
#include "money/binders/MM502_redeem/com_giftWallet.h"
#include "money/screens/GiftWalletItemGCtrl.h"
#include "money/screens/GiftWalletUICtrl.h"
#include "net/session/InfoModel.h"
#include "toolkit/List.h"

namespace ProjectApp {

GiftWalletUI::GiftWalletUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<GiftWalletUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// The row controllers' unique_ptr needs the full GiftWalletItemGCtrl type here, which the header
// only declares.
GiftWalletUI::~GiftWalletUI() = default;

void GiftWalletUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM502_redeem";
    info.assetName = "com_giftWallet";
    info.layerType = QuorelCore::UILayerType::Normal;
}

void GiftWalletUI::OnInit() {
    if (moduleMgr != nullptr) {
        infoModel = dynamic_cast<InfoModel*>(moduleMgr->GetModel("InfoModel"));
    }
}

void GiftWalletUI::OnBind() {
    ui = dynamic_cast<UI::MM502_redeem::com_giftWallet*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[GiftWalletUI]The bound component is not a com_giftWallet");
    }
    if (ui->list_giftWalletList != nullptr) {
        // A virtual list reuses a few cells for many records, so the renderer must fill a cell
        // from its index and not from what it showed before.
        ui->list_giftWalletList->SetVirtual();
        ui->list_giftWalletList->itemRenderer = [this](int index, Toolkit::Object& cell) {
            GiftWalletItemRenderList(index, cell);
        };
    }
    // Row controllers are keyed by cell, not by record, so a reused cell can keep its controller;
    // this lambda makes the one for a new cell.
    mGiftWalletItems = std::make_unique<
        QuorelCore::CompatableValues<Toolkit::Object*, std::unique_ptr<GiftWalletItemGCtrl>>>(
        [this](Toolkit::Object* const& cell) { return NewGiftWalletItem(cell); });
}

void GiftWalletUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    OnUpdataInfo();
}

const std::vector<Protocol::GiftRecordData>* GiftWalletUI::DiamondsCardList() const {
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->gifts) {
        return nullptr;
    }
    return infoModel->infoData->gifts.get();
}

void GiftWalletUI::OnUpdataInfo() {
    // The records shown are those of diamondCard; for another type the list is left untouched.
    if (ctrl == nullptr || ctrl->giftsType != GiftsType::diamondCard || ui == nullptr ||
        ui->list_giftWalletList == nullptr) {
        return;
    }
    const auto* gifts = DiamondsCardList();
    ui->list_giftWalletList->SetNumItems(gifts != nullptr ? static_cast<int>(gifts->size()) : 0);
    // A record can change while the count stays the same, so the visible rows are refreshed as
    // well.
    ui->list_giftWalletList->RefreshVirtualList();
}

void GiftWalletUI::GiftWalletItemRenderList(int index, Toolkit::Object& cell) {
    const auto* gifts = DiamondsCardList();
    // The index is checked against the current records, which may have been replaced by a shorter
    // list since the count was set.
    if (ctrl == nullptr || ctrl->giftsType != GiftsType::diamondCard || gifts == nullptr ||
        index < 0 || index >= static_cast<int>(gifts->size()) || !mGiftWalletItems) {
        return;
    }
    mGiftWalletItems->Get(&cell)->SetGiftWalletInfo((*gifts)[static_cast<size_t>(index)]);
}

std::unique_ptr<GiftWalletItemGCtrl> GiftWalletUI::NewGiftWalletItem(Toolkit::Object* cell) {
    return QuorelCore::GCtrl<UI::MM502_redeem::com_giftWalletIten>::Create<GiftWalletItemGCtrl>(
        cell);
}

}  // namespace ProjectApp
