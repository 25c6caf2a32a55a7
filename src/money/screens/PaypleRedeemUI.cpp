/*
 * Draws the order list with its balance and decides what a tap on an order does. Opening the
 * screen or an update from its controller goes through UpdatePaypalValue, which sets the balance
 * and rebuilds the items from the saved orders and the card table. Between rebuilds, UpdateTimer
 * refreshes only countdowns and video progress in the existing items. Both paths rely on item,
 * order and table row sharing one index. A tap looks its order up again and leads to a toast, the
 * congratulations screen or the phone screen.
 */
#include "money/screens/PaypleRedeemUI.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/PpCardConstVOStatic.h"
#include "data/tables/money/PpCardVOModel.h"
#include "money/binders/MM512_PaypleRedeem/btn_redeem.h"
#include "money/binders/MM512_PaypleRedeem/com_paypleRedeem.h"
#include "money/binders/MM512_PaypleRedeem/videoSlider.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "money/screens/PaypleRedeemUICtrl.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/Group.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

namespace {

using Data::PaypalRedeemData;
using UI::MM512_PaypleRedeem::btn_redeem;

constexpr int64_t SecondsPerDay = 86400;

// The days an order spends in its current state.
int64_t StateLength(int32_t state) {
    return static_cast<int64_t>(state == MMCtrl::StateProcessing
                                    ? Data::PpCardConstVOStatic::paypalStateByProcessing
                                    : Data::PpCardConstVOStatic::paypalStateByPending) *
           SecondsPerDay;
}

bool IsLive(int32_t state) {
    return state == MMCtrl::StateProcessing || state == MMCtrl::StatePending;
}

// UpdateTimer calls this on every update, so an unchanged text is not set again.
void SetTextIfChanged(Toolkit::TextField* field, const std::string& text) {
    if (field != nullptr && field->Text() != text) {
        field->SetText(text);
    }
}

// This adds a handler and does not replace one, so a button that is reused must have its click
// handlers cleared first, as FillItem does.
void OnTap(Toolkit::Button* button, std::function<void()> action) {
    if (button == nullptr) {
        return;
    }
    button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [action = std::move(action)](Toolkit::EventContext&) { action(); }));
}

}  // namespace

PaypleRedeemUI::PaypleRedeemUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // The result is null for a controller of another type, which is why the return button tests
    // ctrl before closing.
    ctrl = dynamic_cast<PaypleRedeemUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// The pointer leads to the live saved list, not to a copy. Fetch it again for each use, as the
// methods here do, because the list can be replaced in between.
std::vector<PaypalRedeemData>* PaypleRedeemUI::Orders() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs == nullptr || prefs->GetPreferences() == nullptr) {
        return nullptr;
    }
    return prefs->Get(PreferencesField::paypalRedeemDataList).get();
}

std::string PaypleRedeemUI::Lang(std::string_view key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    // The key is passed as its own fallback, so a missing translation shows the English text.
    return language != nullptr ? language->Get(key, key) : std::string(key);
}

std::string_view PaypleRedeemUI::StateName(int32_t state) {
    switch (state) {
        case MMCtrl::StateProcessing:
            return "Processing";
        case MMCtrl::StatePending:
            return "Pending";
        case MMCtrl::StateSending:
            return "Sending";
        case MMCtrl::StateFailure:
            return "Failure";
        default:
            return {};
    }
}

int PaypleRedeemUI::IconPage(int32_t rowType, int32_t orderIconType) {
    // A placed order's icon is the page right after the normal one, so those pages of btn_redeem
    // must stay adjacent. Any non-zero iconType counts as placed: row type 0 with iconType 1 gives
    // paypleNormal + 1.
    const int placed = orderIconType == 0 ? 0 : 1;
    return (rowType == 0 ? btn_redeem::paypleNormal : btn_redeem::amazonNormal) + placed;
}

// With 3 of 5 videos watched the text names 5, the total needed and not the 2 left. At 5 of 5, and
// also at 0 of 0, it is the completed text.
std::string PaypleRedeemUI::DescText(int32_t watched, int32_t needed) {
    if (watched >= needed) {
        return Lang("Mission completed! Please wait for the countdown.");
    }
    std::string text = Lang("You Must Watch  [color=#FFFC00]{0}[/color] videos to activate order");
    const auto at = text.find("{0}");
    // A translation without the placeholder is shown unchanged. The 3 is the length of "{0}".
    if (at != std::string::npos) {
        text.replace(at, 3, std::to_string(needed));
    }
    return text;
}

void PaypleRedeemUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM512_PaypleRedeem";
    info.assetName = "com_paypleRedeem";
    info.layerType = QuorelCore::UILayerType::Tips;
    info.isTickUpdate = true;
    info.isClosetWorldRaycast = true;
}

void PaypleRedeemUI::OnBind() {
    ui = dynamic_cast<UI::MM512_PaypleRedeem::com_paypleRedeem*>(baseUI);
    // Failing here stops a wrong component at binding instead of leaving a screen that silently
    // draws nothing.
    if (ui == nullptr) {
        throw std::runtime_error("[PaypleRedeemUI]The bound component is not a com_paypleRedeem");
    }
    OnTap(ui->btn_data, [this] { uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypleBalanceUI_Open); });
    OnTap(ui->btn_help, [] {
        if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
            channel->feedback("");
        }
    });
    OnTap(ui->btn_return, [this] {
        // The screen closes before the ad is requested, and the code after CloseUI uses no member
        // of this screen.
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
        if (ChannelMgr* channels = ChannelMgr::Instance()) {
            channels->ShowMMGameBackInterstitialAd({});
        }
    });
}

void PaypleRedeemUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    UpdatePaypalValue();
}

// The balance is written first and does not depend on the list, so it is also refreshed when there
// are no orders to draw.
void PaypleRedeemUI::UpdatePaypalValue() {
    if (ui == nullptr) {
        return;
    }
    if (ui->paypleValue != nullptr) {
        ui->paypleValue->SetText("Rp" + MMCtrl::GetString(GpCardCtrl::CurReward()));
    }
    RefereshData();
}

void PaypleRedeemUI::RefereshData() {
    std::vector<PaypalRedeemData>* orders = Orders();
    const Data::PpCardVOModel* table = Data::PpCardVOModel::Instance();
    if (orders == nullptr || orders->empty() || ui == nullptr || ui->redeemList == nullptr) {
        return;
    }
    ui->redeemList->RemoveChildrenToPool();
    const size_t rows = table != nullptr ? table->GetVOList().size() : 0;
    // Order i takes its type and amount from table row i, so the shorter of the two sets the
    // number of items: 6 orders and 4 rows give 4 items. Without a table no item is added.
    for (size_t i = 0; i < orders->size() && i < rows; ++i) {
        auto* item = dynamic_cast<btn_redeem*>(ui->redeemList->AddItemFromPool());
        if (item == nullptr) {
            continue;
        }
        FillItem(*item, i, (*orders)[i], table->GetVOList()[i]);
    }
}

void PaypleRedeemUI::FillItem(btn_redeem& item, size_t index, const PaypalRedeemData& order,
                              const Data::PpCardVO& row) {
    if (item.iconType != nullptr) {
        item.iconType->SetSelectedIndex(IconPage(row.type, order.iconType));
    }
    // Sending and failure are the two end states, and both use the Succeed page. The stripe colour
    // and the text set below tell them apart.
    const bool over =
        order.finishTask == MMCtrl::StateSending || order.finishTask == MMCtrl::StateFailure;
    if (item.finishTask != nullptr) {
        item.finishTask->SetSelectedIndex(over ? btn_redeem::Succeed : btn_redeem::Processing);
    }
    // Null stands for a state outside the four below, such as an order not yet placed. The state
    // label and the stripe are then left untouched.
    const Engine::Color* colour = nullptr;
    switch (order.finishTask) {
        case MMCtrl::StateProcessing:
        case MMCtrl::StateSending:
            colour = &Green;
            break;
        case MMCtrl::StatePending:
            colour = &Yellow;
            break;
        case MMCtrl::StateFailure:
            colour = &Red;
            break;
        default:
            break;
    }
    if (colour != nullptr) {
        if (item.state != nullptr) {
            item.state->SetText(Lang(StateName(order.finishTask)));
        }
        if (item.img_cai != nullptr) {
            item.img_cai->SetColor(*colour);
        }
    }
    if (item.complate != nullptr && order.finishTask == MMCtrl::StateSending) {
        item.complate->SetText(Lang(
            "Your Money has transferred to your Dana Account.Please Check In your Dana Account to "
            "get them."));
    } else if (item.complate != nullptr && order.finishTask == MMCtrl::StateFailure) {
        item.complate->SetText(Lang("The order failed because of some reasons."));
    }
    // The amount shown comes from the table row, whereas OnClick_Get compares the balance with the
    // reward stored in the order.
    const std::string digits = MMCtrl::GetString(row.reward);
    if (item.redeemValue != nullptr) {
        item.redeemValue->SetText("[size=40]Rp" + digits + "[/size]");
    }
    // Any state other than processing is described by the pending counters, including orders that
    // are unplaced or over.
    const bool processing = order.finishTask == MMCtrl::StateProcessing;
    if (item.paypleDesc != nullptr) {
        item.paypleDesc->SetText(
            processing ? DescText(order.processing_videoCount, order.processing_vedioCountByVo)
                       : DescText(order.pending_videoCount, order.pending_vedioCountByVo));
    }
    if (item.paypleValue != nullptr) {
        item.paypleValue->SetText(digits);
    }
    // Pooled items keep the handlers of their earlier order.
    item.OnClick().Clear();
    // The handler keeps the index and not the order, since a reference would dangle once the saved
    // list is replaced or reallocated. The bounds test covers a list that has become shorter since
    // it was drawn.
    OnTap(&item, [this, index] {
        if (std::vector<PaypalRedeemData>* orders = Orders(); orders && index < orders->size()) {
            OnClick_Get((*orders)[index]);
        }
    });
}

// Updates the items RefereshData has built without adding or removing any. Child i must still
// belong to order i, and surplus orders or children are skipped.
void PaypleRedeemUI::UpdateTimer() {
    std::vector<PaypalRedeemData>* orders = Orders();
    if (orders == nullptr || ui == nullptr || ui->redeemList == nullptr) {
        return;
    }
    // The floor of 0 keeps a negative count from turning into a huge size_t.
    const size_t items = static_cast<size_t>(std::max(0, ui->redeemList->NumChildren()));
    for (size_t i = 0; i < orders->size() && i < items; ++i) {
        const PaypalRedeemData& order = (*orders)[i];
        auto* item = dynamic_cast<btn_redeem*>(ui->redeemList->GetChildAt(static_cast<int>(i)));
        if (item == nullptr || !IsLive(order.finishTask)) {
            continue;
        }
        SetTextIfChanged(item->timeValue, order.timeText);
        SetTextIfChanged(item->pendingTime, order.timeText);
        if (order.finishTask == MMCtrl::StateProcessing) {
            SetSliderInfo(*item, order.processing_videoCount, order.processing_vedioCountByVo);
        } else {
            SetSliderInfo(*item, order.pending_videoCount, order.pending_vedioCountByVo);
        }
        // The countdown is visible while time is below the state's full length. For a length of
        // 86400 seconds it still shows at 86399 and hides at 86400.
        if (item->time != nullptr) {
            item->time->SetVisible(order.time < StateLength(order.finishTask));
        }
    }
}

// Returns early when both numbers already match, which is the usual case between two video views.
// The label caps the watched count but the slider gets it as is: 7 watched of 5 needed reads
// "5/5".
void PaypleRedeemUI::SetSliderInfo(btn_redeem& item, int32_t watched, int32_t needed) {
    auto* slider = item.videoSlider;
    if (slider == nullptr || (slider->Max() == needed && slider->Value() == watched)) {
        return;
    }
    slider->SetMax(needed);
    slider->SetValue(watched);
    if (slider->sliderProgress != nullptr) {
        // The inner max keeps the upper bound at 0 or above, because std::clamp is undefined when
        // the upper bound is below the lower one.
        slider->sliderProgress->SetText(std::to_string(std::clamp(watched, 0, std::max(needed, 0))) +
                                        "/" + std::to_string(needed));
    }
}

// An unplaced order needs a balance of at least its reward; a balance equal to the reward is
// enough. After that iconType decides: 1 reacts only while the order is processing, 0 opens the
// phone screen, and any other value does nothing.
void PaypleRedeemUI::OnClick_Get(PaypalRedeemData& order) {
    if (order.finishTask == MMCtrl::StateNone && GpCardCtrl::CurReward() < order.reward) {
        MMGlobal::ShowToast(Lang("No Enough Moneys!"));
        return;
    }
    if (order.iconType == 1) {
        if (order.finishTask != MMCtrl::StateProcessing) {
            return;
        }
        // Reaching the needed count is enough, so 5 of 5 opens the congratulations screen and 4 of
        // 5 shows the toast.
        if (order.processing_videoCount >= order.processing_vedioCountByVo) {
            uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypleCongratulationsUI_Open,
                                       QuorelCore::Payload(&order));
        } else if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
            channel->toast(Lang("Not watching enough videos!"));
        }
        return;
    }
    if (order.iconType == 0) {
        // The payload must hold a plain PaypalRedeemData pointer, the exact type
        // PaypleOrderUICtrl::OpenUI casts to. With another type the phone screen would open
        // without an order.
        uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypleInputEmailUI_Open, QuorelCore::Payload(&order));
    }
}

}  // namespace ProjectApp
