/*
 * Draws the redeem-by-friends screen from the login and info models that its controller holds.
 * Refresh is the one drawing path: it runs before each opening and again when the controller calls
 * it, reads both models through helpers that answer null or zero for a missing part, then sets the
 * page, the friend list, the texts and the buttons. It must stay repeatable, so list cells are
 * returned to the pool and click handlers replaced, not added to. The slot items are the only
 * drawing state kept, and the next list build replaces them.
 */
#include "money/screens/PPRedeemUI.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "data/state/PreferencesMgr.h"
#include "money/binders/CS613_pp_redeem/com_giftRedeem.h"
#include "money/binders/CS613_pp_redeem/com_player.h"
#include "money/binders/CS613_pp_redeem/com_pp_redeem.h"
#include "money/model/MMGlobal.h"
#include "money/screens/PPFriendItem.h"
#include "money/screens/PPRedeemUICtrl.h"
#include "money/screens/PPRobotItem.h"
#include "net/protocol/Basic.h"
#include "net/protocol/Conf.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {
namespace {

using Page = UI::CS613_pp_redeem::com_giftRedeem;
using Protocol::FriendItem;
using Protocol::SpecCoinRedeenItemType;

// Clearing first matters because every refresh wires the same buttons again; without it, one tap
// after three refreshes would run the action three times. An empty action leaves the button with
// no handler.
void Wire(Toolkit::Button* button, std::function<void()> action) {
    if (button == nullptr) {
        return;
    }
    button->OnClick().Clear();
    if (action) {
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [action = std::move(action)](Toolkit::EventContext&) { action(); }));
    }
}

void SetText(Toolkit::TextField* field, const std::string& text) {
    if (field != nullptr) {
        field->SetText(text);
    }
}

// The pointer is borrowed from the login data, so it is used within one refresh and not stored.
// Null stands for a missing link anywhere in the chain.
const Protocol::SpecCoins_PP* Settings(const LoginModel* login) {
    if (login == nullptr || !login->loginData || !login->loginData->conf ||
        !login->loginData->conf->spec_coins) {
        return nullptr;
    }
    return login->loginData->conf->spec_coins->PP.get();
}

const Protocol::SPEC_COIN_records_PP* Records(const InfoModel* info) {
    if (info == nullptr || !info->infoData || !info->infoData->SPEC_COIN_records) {
        return nullptr;
    }
    return info->infoData->SPEC_COIN_records->PP.get();
}

float Cash(const InfoModel* info) {
    if (info == nullptr || !info->infoData || !info->infoData->basic ||
        !info->infoData->basic->SPEC_COIN) {
        return 0.0f;
    }
    return info->infoData->basic->SPEC_COIN->PP;
}

// Tags each copy with the list it came from, overwriting the type in the record, since the type
// later picks the kind of item for the cell. Entries beyond the slot count are dropped.
void Append(std::vector<FriendItem>& slots, const std::shared_ptr<std::vector<FriendItem>>& from,
            SpecCoinRedeenItemType type) {
    if (!from) {
        return;
    }
    for (const FriendItem& item : *from) {
        if (slots.size() >= static_cast<size_t>(PPRedeemUI::SlotCount)) {
            return;
        }
        slots.push_back(item);
        slots.back().type = type;
    }
}

}  // namespace

// A controller of another class leaves ctrl null, and Refresh then draws nothing.
PPRedeemUI::PPRedeemUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PPRedeemUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// Defined here because the header only forward-declares the item classes, and destroying their
// unique_ptrs needs the complete types.
PPRedeemUI::~PPRedeemUI() = default;

void PPRedeemUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS613_pp_redeem";
    info.assetName = "com_pp_redeem";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
}

void PPRedeemUI::OnBind() {
    ui = dynamic_cast<UI::CS613_pp_redeem::com_pp_redeem*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[PPRedeemUI]The bound component is not a com_pp_redeem");
    }
}

void PPRedeemUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    Refresh();
}

// With 3 joined and 2 invited friends, slots 0 to 2 are joined, 3 and 4 invited and the other 15
// empty. With 25 joined friends the first 20 fill the screen and no invited friend is shown.
std::vector<FriendItem> PPRedeemUI::FillSlots(const Protocol::SPEC_COIN_records_PP& pp) {
    std::vector<FriendItem> slots;
    slots.reserve(SlotCount);
    Append(slots, pp.friends, SpecCoinRedeenItemType::friend_);
    Append(slots, pp.pre_friends, SpecCoinRedeenItemType::preFriend);
    while (slots.size() < static_cast<size_t>(SlotCount)) {
        slots.push_back(FriendItem{});
        slots.back().type = SpecCoinRedeenItemType::robot;
    }
    return slots;
}

// With 5 friends per redemption and 2 made, 12 friends leave 12 - 10 = 2, too few, while 15 leave
// 5, just enough. Widening before the multiplication keeps large counts from overflowing 32 bits.
bool PPRedeemUI::CanRedeem(int32_t friendCount, int32_t redeemCount, int32_t friendsPerRedeem) {
    const int64_t remaining =
        static_cast<int64_t>(friendCount) - static_cast<int64_t>(redeemCount) * friendsPerRedeem;
    return remaining >= friendsPerRedeem;
}

void PPRedeemUI::Refresh() {
    if (ui == nullptr || ui->com_giftRedeem == nullptr || ctrl == nullptr) {
        return;
    }
    Page& page = *ui->com_giftRedeem;
    const Protocol::SpecCoins_PP* settings = Settings(ctrl->loginModel);
    const Protocol::SPEC_COIN_records_PP* records = Records(ctrl->infoModel);
    const int32_t perRedeem =
        settings != nullptr && settings->switch_pre ? settings->switch_pre->friends : 0;
    // True only with records present, which is what allows them to be dereferenced below.
    // Otherwise the play page shows, and the friend list and redeem button keep their earlier
    // state.
    const bool open = records != nullptr && records->switch_open;
    if (page.cont_paypal != nullptr) {
        page.cont_paypal->SetSelectedIndex(open ? Page::get : Page::play);
    }
    if (open) {
        BuildFriendList(page, *records, perRedeem);
    }
    SetTexts(page, settings != nullptr ? settings->switch_max : 0.0f, Cash(ctrl->infoModel));
    SetButtons(page);
}

void PPRedeemUI::SetTexts(Page& page, float price, float cash) {
    const std::string priceText = "$" + QuorelCore::TextFormat::FloatText(price);
    SetText(page.tv_card_price, priceText);
    SetText(page.tv_max_price, priceText);
    // Rounded as a double, halves to the even neighbour.
    const double rounded = std::nearbyint(static_cast<double>(cash) * 100.0) / 100.0;
    // An amount of 0.125 becomes 12.5, then 12, and so 0.12 here; the next text takes the cash
    // unrounded.
    SetText(page.tv_card_price_2, "$" + QuorelCore::TextFormat::DoubleText(rounded));
    SetText(page.tv_you_cash, "You Cash : $" + QuorelCore::TextFormat::FloatText(cash));
}

void PPRedeemUI::SetButtons(Page& page) {
    const auto close = [this] {
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
    };
    Wire(page.btn_get_more, close);
    Wire(ui->btn_close, close);
    Wire(page.btn_giftWallet, nullptr);
}

// The redeem button is set before the list check, so it is up to date even on a page without a
// friend list.
void PPRedeemUI::BuildFriendList(Page& page, const Protocol::SPEC_COIN_records_PP& pp,
                                 int32_t friendsPerRedeem) {
    SetRedeemButton(page, pp, friendsPerRedeem);
    if (page.list_friend == nullptr) {
        return;
    }
    // Cells go back to the pool before their items are destroyed. A pooled cell can still carry a
    // tap handler pointing at its old item, so both SetFriend and SetSlot clear the button's
    // handlers when they take a cell over.
    page.list_friend->RemoveChildrenToPool();
    friendItems.clear();
    robotItems.clear();
    // Counts the whole joined list, not just the slots shown; a missing list counts as zero. The
    // redeem button goes by the server's friend_cnt instead.
    const size_t friendCount = pp.friends ? pp.friends->size() : 0;
    for (const FriendItem& slot : FillSlots(pp)) {
        Toolkit::Object* cell =
            page.list_friend->AddItemFromPool(UI::CS613_pp_redeem::com_player::URL);
        if (slot.type == SpecCoinRedeenItemType::friend_) {
            friendItems.push_back(
                QuorelCore::GCtrl<UI::CS613_pp_redeem::com_player>::Create<PPFriendItem>(cell));
            friendItems.back()->SetFriend(slot);
        } else {
            // Invited friends and empty slots share this item class, which tells them apart by the
            // slot's type.
            robotItems.push_back(
                QuorelCore::GCtrl<UI::CS613_pp_redeem::com_player>::Create<PPRobotItem>(cell));
            robotItems.back()->SetSlot(slot, friendCount);
        }
    }
}

void PPRedeemUI::SetRedeemButton(Page& page, const Protocol::SPEC_COIN_records_PP& pp,
                                 int32_t friendsPerRedeem) {
    if (page.btn_redeem == nullptr) {
        return;
    }
    const bool enabled = CanRedeem(pp.friend_cnt, pp.switch_cnt, friendsPerRedeem);
    // A disabled button is greyed and takes no touch.
    page.btn_redeem->SetGrayed(!enabled);
    page.btn_redeem->SetTouchable(enabled);
    // Wired on both outcomes, so a button that becomes disabled also loses the handler from an
    // earlier refresh.
    Wire(page.btn_redeem, enabled ? std::function<void()>([] {
             const PreferencesMgr* prefs = PreferencesMgr::Instance();
             if (prefs != nullptr && prefs->specCoinRedeemTimes() > DailyRedeemTimes) {
                 MMGlobal::ShowTips(DailyLimitTip);
             }
         })
                                  : std::function<void()>());
}

}  // namespace ProjectApp
