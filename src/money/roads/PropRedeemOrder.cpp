/*
 * Carries a prop purchase from the coin request to the delivery of the props. Begin sends the cost
 * and records how many earlier coin answers are still due; OnCreditUpdate counts those off and
 * takes the next one as its own, ending in Complete or Fail. Both clear `waiting`, which makes
 * room for the next purchase. OnCreditUpdate has to see the answers to all coin requests, or the
 * count slips.
 */
#include "money/roads/PropRedeemOrder.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/CreditAnswerOrder.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/puzzle/PropRedeemVOModel.h"
#include "money/model/MMGlobal.h"
#include "money/screens/RedeemLoginUICtrl.h"
#include "native/ChannelMgr.h"
#include "net/protocol/S2CJsonProto.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

std::string Text(std::string_view key) {
    LanguageCtrl* language = LanguageCtrl::Instance();
    return language != nullptr ? language->Get(key) : std::string(key);
}

}  // namespace

bool PropRedeemOrder::Begin(const Data::PropRedeemVO& row) {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (waiting || prefs == nullptr) {
        LogUtil::LogWarning("[PropRedeemOrder]A purchase is still waiting for its coins");
        return false;
    }
    const int32_t ahead = CreditAnswerOrder::Waiting();
    prefs->SaveCredit(-row.Coins, row, Data::PropRedeemVOField::Coins);
    // An unchanged count means SaveCredit queued no request, so no answer would come to clear the
    // order. Returning true here means the attempt was handled, with its failure toast, not that
    // an order is waiting.
    if (CreditAnswerOrder::Waiting() == ahead) {
        Fail("the coin request did not go out");
        return true;
    }
    // With two answers due, ahead is 2: the next two bring it to 1 and 0, and the third is this
    // order's.
    waiting = Waiting{row.id, ahead};
    return true;
}

void PropRedeemOrder::OnCreditUpdate(const QuorelCore::BaseS2CJsonProto& message) {
    if (!waiting) {
        return;
    }
    // Comes before the error check, since an error in an earlier request's answer must not fail
    // this purchase.
    if (waiting->ahead > 0) {
        --waiting->ahead;
        return;
    }
    if (!message.err.empty()) {
        Fail(message.err);
        return;
    }
    Complete();
}

void PropRedeemOrder::OnDisconnect() {
    if (waiting) {
        Fail("the connection was lost before the coin answer");
    }
}

void PropRedeemOrder::Complete() {
    // Copied first because the reset destroys it.
    const int32_t id = waiting->id;
    waiting.reset();
    const Data::PropRedeemVO* row = Data::PropRedeemVOModel::Instance()->GetVO(id);
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (row == nullptr || prefs == nullptr) {
        return;
    }
    RedeemLoginUICtrl::ShowCoinDeduction(row->Coins);
    auto counts = prefs->Get(PreferencesField::propCount);
    for (size_t i = 0; counts && i < row->propIndex.size() && i < row->addCount.size(); ++i) {
        // A negative index turns into a huge unsigned value and is skipped by the bound check.
        const auto at = static_cast<size_t>(row->propIndex[i]);
        if (at < counts->size()) {
            (*counts)[at] += row->addCount[i];
        }
    }
    prefs->Save(PreferencesField::propCount);
    MMGlobal::ShowToast(Text(SuccessText));
    if (const std::string event = EventOf(id); !event.empty()) {
        ChannelMgr::Instance()->SendStatisticEvent(event);
    }
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::TopBarUI_Update);
}

void PropRedeemOrder::Fail(const std::string& reason) {
    waiting.reset();
    LogUtil::LogWarning("[PropRedeemOrder]The prop purchase failed: " + reason);
    MMGlobal::ShowToast(Text(FailureText));
}

// Ids outside 1 to 5 give an empty string, for which Complete sends no event.
std::string PropRedeemOrder::EventOf(int32_t id) {
    switch (id) {
        case 1:
            return "shop_item_hammer_buy_times";
        case 2:
            return "shop_item_brush_buy_times";
        case 3:
            return "shop_item_tranposition_buy_times";
        case 4:
            return "shop_item_meteor_buy_times";
        case 5:
            return "shop_item_package_buy_times";
        default:
            return "";
    }
}

}  // namespace ProjectApp
