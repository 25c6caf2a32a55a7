/*
 * Builds the coin shop for props, one tile for a table row that passes Offerable. Binding selects
 * the gift-off page, reads how many prop kinds the player's counts cover and fills the list. A
 * tile click comes back through RedeemProp, which finds the row by its id and starts the order on
 * the controller.
 */
#include "money/screens/GiftOffRedeemUI.h"

#include <stdexcept>
#include <string>

#include "core/module/ModuleMgr.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/puzzle/PropRedeemVOModel.h"
#include "money/binders/MM502_redeem/com_card.h"
#include "money/binders/MM502_redeem/com_redeem.h"
#include "money/roads/DiamondCardData.h"
#include "money/roads/RedeemModel.h"
#include "money/screens/CardImgGCtrl.h"
#include "money/screens/CashCardGCtrl.h"
#include "money/screens/RedeemUICtrl.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

GiftOffRedeemUI::GiftOffRedeemUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<RedeemUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// Defined here because the unique_ptr tiles need the full CashCardGCtrl type to be destroyed, and
// the header only declares it.
GiftOffRedeemUI::~GiftOffRedeemUI() = default;

void GiftOffRedeemUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM502_redeem";
    info.assetName = "com_redeem";
    info.layerType = QuorelCore::UILayerType::Normal;
}

void GiftOffRedeemUI::OnInit() {
    if (moduleMgr != nullptr) {
        mRedeemModel = dynamic_cast<RedeemModel*>(moduleMgr->GetModel("RedeemModel"));
    }
}

bool GiftOffRedeemUI::Offerable(const Data::PropRedeemVO& row, size_t propKinds) {
    // Positions and counts are parallel lists: propIndex {0, 2} with addCount {5} is refused,
    // since the second prop has no count. Extra counts do no harm.
    if (row.propIndex.empty() || row.addCount.size() < row.propIndex.size()) {
        return false;
    }
    for (int32_t at : row.propIndex) {
        // With four prop kinds, positions 0 to 3 pass, while -1 and 4 refuse the whole row.
        if (at < 0 || static_cast<size_t>(at) >= propKinds) {
            return false;
        }
    }
    return true;
}

void GiftOffRedeemUI::OnBind() {
    ui = dynamic_cast<UI::MM502_redeem::com_redeem*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[GiftOffRedeemUI]The bound component is not a com_redeem");
    }
    if (ui->cont_gift != nullptr) {
        ui->cont_gift->SetSelectedIndex(UI::MM502_redeem::com_redeem::giftOff);
    }
    Toolkit::List* list = ui->list_giftRedeem;
    if (list == nullptr) {
        return;
    }
    // Children already in the list go back to the pool first, so the tiles are added to an empty
    // list.
    list->RemoveChildrenToPool();
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    const auto counts = prefs != nullptr ? prefs->Get(PreferencesField::propCount) : nullptr;
    // Without stored counts this is 0, so no row passes Offerable and the shop stays empty.
    const size_t propKinds = counts ? counts->size() : 0;
    for (const Data::PropRedeemVO& row : Data::PropRedeemVOModel::Instance()->GetVOList()) {
        if (!Offerable(row, propKinds)) {
            LogUtil::LogWarning("[GiftOffRedeemUI]PropRedeem row " + std::to_string(row.id) +
                                " names props it cannot add: not offered");
            continue;
        }
        auto tile = QuorelCore::GCtrl<UI::MM502_redeem::com_card>::Create<CashCardGCtrl>(
            list->AddItemFromPool());
        tile->SetData(QuorelCore::Payload(DiamondCardData(row.id, "", row.Title, row.Coins, 0, 0)));
        tile->cardImgGCtrl->SetGiftOffUrl(IconPackage + row.IconName);
        // Offerable has proved that addCount is not empty, which front() needs. A row with counts
        // {5, 1} shows "x5", the first count alone.
        tile->cardImgGCtrl->SetPropCount("x" + std::to_string(row.addCount.front()));
        tile->SetGiftStatus(ctrl != nullptr && ctrl->giftOn);
        // The handler captures this screen, which owns the tile through the tiles vector.
        tile->redeemEevent = [this](const DiamondCardData& card) { RedeemProp(card); };
        tiles.push_back(std::move(tile));
    }
}

void GiftOffRedeemUI::RedeemProp(const DiamondCardData& card) {
    // The tile's card carries the row id, not the row's prop lists, so the full row is looked up
    // again for the order.
    const Data::PropRedeemVO* row = Data::PropRedeemVOModel::Instance()->GetVO(card.id);
    if (row == nullptr || ctrl == nullptr) {
        LogUtil::LogWarning("[GiftOffRedeemUI]No PropRedeem row " + std::to_string(card.id));
        return;
    }
    ctrl->propOrder.Begin(*row);
}

}  // namespace ProjectApp
