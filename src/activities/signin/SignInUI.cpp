/*
 * Draws the sign-in calendar from the model's rows and carries one claim from the button press to
 * the payment. RefreshSignDate paints the cells, the last day and the button, both when the window
 * opens and when a subscription purchase is announced. A press goes through OnClickClaim, an
 * advert if the day has one, GetReward and then FlyAndPay, whose landing step pays, records the
 * day and asks the controller to close. The isClaiming flag ties these steps together, while the
 * lasting state sits in the preferences.
 */
#include "activities/signin/SignInUI.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "activities/binders/MM302_dailySignIn/com_box.h"
#include "activities/binders/MM302_dailySignIn/com_checkIn.h"
#include "activities/signin/SignInModel.h"
#include "activities/signin/SignInUICtrl.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/NewSignsVO.h"
#include "data/tables/app/LanguageCtrl.h"
#include "money/cash/GpCardCtrl.h"
#include "money/config/AdsConfig.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "money/model/RewardAniBuilder.h"
#include "native/ChannelMgr.h"
#include "presentation/uikit/UiKitExtension.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/Graph.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

// These values are compared with the table's integer type and also with the float that
// GetRewardTypeAndValue returns; 0 and 1 are exact in a float, so plain equality works in both
// places.
constexpr int32_t RewardCoins = 0;
constexpr int32_t RewardCash = 1;

// A null button is skipped, so a layout without it still opens. The action is moved into the
// handler, which keeps it for as long as the button keeps the handler.
void OnClick(Toolkit::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [action = std::move(action)](Toolkit::EventContext&) { action(); }));
    }
}

void SetPage(Toolkit::Controller* controller, int32_t page) {
    if (controller != nullptr) {
        controller->SetSelectedIndex(page);
    }
}

void SetText(Toolkit::TextField* field, const std::string& text) {
    if (field != nullptr) {
        field->SetText(text);
    }
}

void SetIcon(Toolkit::Loader* loader, std::string_view url) {
    if (loader != nullptr) {
        loader->SetUrl(std::string(url));
    }
}

}  // namespace

SignInUI::SignInUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<SignInUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void SignInUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM302_dailySignIn";
    info.assetName = "com_checkIn";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isTickUpdate = false;
}

// A missing or differently typed model leaves the pointer null. Drawing and claiming both test for
// that and then do nothing.
void SignInUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<SignInModel*>(moduleMgr->GetModel("SignInModel"));
    }
}

void SignInUI::OnBind() {
    ui = dynamic_cast<UI::MM302_dailySignIn::com_checkIn*>(baseUI);
    if (ui == nullptr) {
        LogUtil::LogError("[SignInUI]The bound component is not a com_checkIn");
        return;
    }
    // Without this marker startPos keeps its zero default, and flights start from the root's
    // origin.
    if (ui->startPos != nullptr) {
        startPos = QuorelCore::UiKitExtension::GetUIPos(*ui->startPos);
    }
}

void SignInUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (ui == nullptr) {
        return;
    }
    OnClick(ui->btn_close, [this] {
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
    });
    OnClick(ui->btn_doubleCoins, [this] { OnClickClaim(); });
    RefreshSignDate();
}

void SignInUI::AddListener() {
    ctrlDispatcher->AddListener(
        CtrlMsg::IAP_PurchaseSubscribe,
        QuorelCore::CtrlDispatcher::ListenerType::Of<&SignInUI::RefreshSignDate>(this));
}

// Must name the same message, method and object as AddListener, since the two calls are matched by
// them.
void SignInUI::RemoveListener() {
    ctrlDispatcher->RemoveListener(
        CtrlMsg::IAP_PurchaseSubscribe,
        QuorelCore::CtrlDispatcher::ListenerType::Of<&SignInUI::RefreshSignDate>(this));
}

// Coins get a new picture for cells 0 to 2, 3 to 5 and 6, while cash changes only at cell 6. Any
// type other than coins is drawn as cash. The views point at string literals, so they stay valid
// after the return.
std::string_view SignInUI::IconOf(int32_t index, int32_t rewardType) {
    const bool coins = rewardType == RewardCoins;
    if (index >= 0 && index <= 2) {
        return coins ? "ui://MM302_dailySignIn/coin1" : "ui://MM302_dailySignIn/card_Paypal1";
    }
    if (index >= 3 && index <= 5) {
        return coins ? "ui://MM302_dailySignIn/coin2" : "ui://MM302_dailySignIn/card_Paypal1";
    }
    if (index == 6) {
        return coins ? "ui://MM302_dailySignIn/coin3" : "ui://MM302_dailySignIn/card_Paypal2";
    }
    return {};
}

std::string SignInUI::RewardText(const Data::NewSignsVO& row) {
    if (row.rewardType == RewardCash) {
        return QuorelCore::TextFormat::Of("Rp{0}", MMCtrl::GetString(row.reward));
    }
    return QuorelCore::TextFormat::FloatText(row.reward);
}

void SignInUI::RefreshSignDate(const QuorelCore::Payload& /*arg*/) {
    if (ui == nullptr || model == nullptr) {
        return;
    }
    const std::vector<const Data::NewSignsVO*> rows = model->GetVoList();
    // DrawDay7 takes the last row without a check of its own, so an empty table has to stop here.
    if (rows.empty()) {
        return;
    }
    if (ui->com_map != nullptr) {
        UI::MM302_dailySignIn::com_box* cells[CellCount] = {
            ui->com_map->com_box0, ui->com_map->com_box1, ui->com_map->com_box2,
            ui->com_map->com_box3, ui->com_map->com_box4, ui->com_map->com_box5};
        for (int32_t i = 0; i < CellCount; ++i) {
            // A cell beyond the end of a short table shows row 0 instead of reading past the list.
            // With four rows, cells 4 and 5 both draw the first row.
            const std::size_t at = static_cast<std::size_t>(i) < rows.size() ? i : 0;
            if (cells[i] != nullptr) {
                DrawCell(*cells[i], i, *rows[at]);
            }
        }
    }
    DrawDay7();
    const Data::NewSignsVO* current = model->GetCurVo();
    if (ui->btn_doubleCoins != nullptr) {
        // The button's page is the row's own video value; with no current row it falls back to
        // page 0.
        SetPage(ui->btn_doubleCoins->videoCtrl, current != nullptr ? current->video : 0);
    }
}

void SignInUI::DrawCell(UI::MM302_dailySignIn::com_box& cell, int32_t index,
                        const Data::NewSignsVO& row) const {
    SetText(cell.text_diamondNum, RewardText(row));
    SetIcon(cell.icon_loader, IconOf(index, row.rewardType));
    const LanguageCtrl* language = LanguageCtrl::Instance();
    const std::string day = language != nullptr ? language->Get("DAY") : std::string("DAY");
    SetText(cell.text_day, QuorelCore::TextFormat::Of("{0} {1}", day, index + 1));
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    // Days count from 1 and cells from 0, so curSignDay 3 marks cell 2, labelled with the number
    // 3. Page 2 marks today and wins over the record's own state, which gives page 0 or 1.
    const bool isToday = prefs != nullptr && prefs->curSignDay() == index + 1;
    SetPage(cell.cont_showStatus, isToday ? 2 : model->GetState(index));
}

// Relies on RefreshSignDate having checked ui, model and a non-empty table. The last row's
// position serves as the record index too: seven rows give index 6.
void SignInUI::DrawDay7() {
    const std::vector<const Data::NewSignsVO*> rows = model->GetVoList();
    const int32_t last = static_cast<int32_t>(rows.size()) - 1;
    const Data::NewSignsVO& row = *rows.back();
    SetIcon(ui->Day7Icon, IconOf(last, row.rewardType));
    SetPage(ui->cont_day7, model->GetState(last));
    SetText(ui->text_lastDayReward, RewardText(row));
}

void SignInUI::OnClickClaim() {
    if (model == nullptr || isClaiming) {
        return;
    }
    // Set before any advert starts, because its callback may come much later and the button can be
    // pressed in between.
    isClaiming = true;
    // The advert may outlast the window, so the callback holds a weak reference: it neither keeps
    // the window alive nor touches a destroyed one.
    std::weak_ptr<QuorelCore::BaseUI> self = weak_from_this();
    const auto resume = [self](bool go) {
        auto screen = std::static_pointer_cast<SignInUI>(self.lock());
        if (screen == nullptr || screen->isClose) {
            return;
        }
        // Cleared before GetReward, which refuses to run while the flag is set. When a video was
        // not earned, this also lets the player press again.
        screen->isClaiming = false;
        if (go) {
            screen->GetReward();
        }
    };
    ChannelMgr* channel = ChannelMgr::Instance();
    // A video takes precedence over an interstitial, and only the video can refuse the claim: its
    // result decides, while the interstitial's is ignored. With no channel both tests fail and the
    // claim goes on at once.
    if (model->IshasVideo() && channel != nullptr) {
        channel->ShowMMVideoAd([resume](bool isEarned) { resume(isEarned); },
                               std::string(VideoParam));
    } else if (model->IshasInterstitial() && channel != nullptr) {
        channel->ShowInterstitialAd(Mm::Scripts::AdsConfig::InterstitialAd_GameBack,
                                    [resume](bool /*shown*/) { resume(true); });
    } else {
        resume(true);
    }
}

void SignInUI::GetReward() {
    if (model == nullptr || isClaiming) {
        return;
    }
    // Without a row the model reports type 0 and amount 0, which would read as a coin reward of
    // nothing, so the row itself is tested first.
    if (model->GetCurVo() == nullptr) {
        LogUtil::LogWarning("[SignInUI]Today has no row: nothing is paid");
        return;
    }
    const auto [type, amount] = model->GetRewardTypeAndValue();
    if (type != RewardCash && type != RewardCoins) {
        LogUtil::LogWarningFormat("[SignInUI]Day reward type {0} pays nothing", type);
        return;
    }
    // From here the flag stays set, so presses during the flight are ignored until the landing
    // closes the window.
    isClaiming = true;
    FlyAndPay(type, amount);
}

// The controller and the model live for the whole run: the landing pays, records and closes even
// when the window has gone meanwhile.
void SignInUI::FlyAndPay(float type, float amount) {
    // Copied to locals so that the landing step captures these two pointers and not the window.
    SignInModel* signModel = model;
    SignInUICtrl* signCtrl = ctrl;
    const auto land = [signModel, signCtrl] {
        PreferencesMgr* prefs = PreferencesMgr::Instance();
        // The day's finished flag is read again at the landing, so a day that was claimed during
        // the flight is not paid a second time.
        if (prefs == nullptr || prefs->isFinishSignCurDay()) {
            return;
        }
        // UpdateState records a claim only when the day has a record, so the list is filled up
        // before anything is paid.
        signModel->CompleteSignDates();
        // Type and amount are read afresh: the payment follows the row that is current at the
        // landing, while the flight shows the values passed in.
        const auto [nowType, nowAmount] = signModel->GetRewardTypeAndValue();
        const Data::NewSignsVO* row = signModel->GetCurVo();
        if (nowType == RewardCash) {
            if (GpCardCtrl* cash = GpCardCtrl::Instance()) {
                cash->SpecifiedFetchReward(nowAmount, "", false);
            }
        } else if (nowType == RewardCoins && row != nullptr) {
            // Fractions are dropped here and in the flight alike: an amount of 12.7 flies as 12
            // and is credited as 12.
            const auto coins = static_cast<int32_t>(std::trunc(nowAmount));
            prefs->SaveCredit(coins, *row, "reward");
        }
        // Recorded after the payment, since the reward is looked up through the current day that
        // this call claims.
        signModel->UpdateState();
        // If the window has already been closed, CloseUI returns without doing anything.
        if (signCtrl != nullptr) {
            signCtrl->CloseUI({});
        }
    };
    RewardAniBuilder builder = MMGlobal::BuildRewardAni();
    if (type == RewardCash) {
        builder.GpCard(amount);
    } else {
        builder.Credits(std::trunc(amount));
    }
    builder.Start(startPos.x, startPos.y).TransparentMask().Show(land);
}

}  // namespace ProjectApp
