#include "money/model/CongratulationBuilder.h"

#include <optional>
#include <utility>

#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/BaseMMGpcardVO.h"
#include "money/cash/GpCardCtrl.h"
#include "money/flight/RewardConst.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "money/model/RewardAniBuilder.h"
#include "native/ChannelMgr.h"
#include "native/services/StatisticCtrl.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "presentation/windows/SharedWindowSeams.h"
#include "puzzle/board/GamePlayMsg.h"
#include "shell/LogTool.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

// What the window's buttons need after the builder is gone: the choices of WithGpCard, and what
// Show offered, so that the amount paid is the amount shown.
struct CongratulationBuilder::Offer {
    bool mWithGpCard = false;
    bool mForceGpCard = false;
    bool mVideo = false;
    FinishCallback onFinish;
    // The cash shown and the reward-table row that justifies it (none for a given amount).
    float shownReward = 0;
    const QuorelCore::Data::BaseVO* shownRow = nullptr;
    // Collected or declined: the other button does nothing any more.
    bool settled = false;
    bool landed = false;
};

namespace {

std::string Translate(std::string_view key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language != nullptr ? language->Get(key) : std::string(key);
}

void SendEvent(std::string_view name) {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->SendStatisticEvent(name);
    }
}

void EndRandomChest() {
    MMGlobal* global = MMGlobal::Instance();
    if (!global->IsRandomChest) {
        return;
    }
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::IsGameOver);
    global->IsRandomChest = false;
}

// The open reward window, or null.
const CommonCongratulationUI* ShownWindow() {
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    const auto* ctrl =
        modules != nullptr
            ? modules->GetUICtrl<CommonCongratulationUICtrl>("CommonCongratulationUICtrl")
            : nullptr;
    const CommonCongratulationUI* shown = ctrl != nullptr ? ctrl->ui() : nullptr;
    return shown != nullptr && !shown->isClose ? shown : nullptr;
}

// True when the window opened; the open is refused while another reward window shows.
bool OpenWindow(std::shared_ptr<CommonCongratulateData> data) {
    const bool busy = ShownWindow() != nullptr;
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::CongratulationUI_Open,
                                                       QuorelCore::Payload(std::move(data)));
    return !busy && ShownWindow() != nullptr;
}

bool HasCoinButtons(const CommonCongratulateData& data) {
    return data.firstBtnData != nullptr || data.secondBtnData != nullptr;
}

void CountShownToday() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs == nullptr) {
        return;
    }
    const int32_t shown = prefs->curDayPPKShowCount();
    if (shown <= Data::AppCommonVOStatic::gpCardDayGetCount) {
        prefs->Set(PreferencesField::curDayPPKShowCount, shown + 1);
        LogTool::LogU("MMGlobal", "PreferencesMgr.Instance.CurDayPPKShowCount = {0}", shown + 1);
    }
}

}  // namespace

CongratulationBuilder::CongratulationBuilder(std::shared_ptr<CommonCongratulateData> data)
    : data(std::move(data)), offer(std::make_shared<Offer>()) {}

// --- Setters ---

CongratulationBuilder& CongratulationBuilder::OnOpen(Callback cb) {
    data->openCb = std::move(cb);
    return *this;
}

CongratulationBuilder& CongratulationBuilder::Title(std::string text) {
    data->title = std::move(text);
    return *this;
}

CongratulationBuilder& CongratulationBuilder::RewardUrl(std::string url) {
    data->rewardUrl = std::move(url);
    return *this;
}

CongratulationBuilder& CongratulationBuilder::IconUrl(std::string url) {
    data->iconUrl = std::move(url);
    return *this;
}

CongratulationBuilder& CongratulationBuilder::TextColor(float r, float g, float b, float a) {
    data->textColor = Engine::Color{r, g, b, a};
    return *this;
}

CongratulationBuilder& CongratulationBuilder::AddCloseBtn(Callback cb) {
    data->closeBtnData = Btn::NormalBtn(std::move(cb), CollectKey);
    return *this;
}

CongratulationBuilder& CongratulationBuilder::AddFirstBtn(std::shared_ptr<Btn> btn) {
    data->firstBtnData = std::move(btn);
    return *this;
}

CongratulationBuilder& CongratulationBuilder::AddSecondBtn(std::shared_ptr<Btn> btn) {
    data->secondBtnData = std::move(btn);
    return *this;
}

const std::shared_ptr<CommonCongratulateData>& CongratulationBuilder::Data() const {
    return data;
}

bool CongratulationBuilder::IsWithGpCard() const {
    return offer->mWithGpCard;
}

bool CongratulationBuilder::IsForceGpCard() const {
    return offer->mForceGpCard;
}

bool CongratulationBuilder::IsVideo() const {
    return offer->mVideo;
}

// --- The cash variant ---

CongratulationBuilder& CongratulationBuilder::WithGpCard(bool force, bool video,
                                                         FinishCallback onFinish, bool haveVideo) {
    const bool gift = MMGlobal::GiftSwitch();
    offer->onFinish = std::move(onFinish);
    offer->mWithGpCard = true;
    offer->mVideo = video;
    offer->mForceGpCard = force && gift;
    GpCardCtrl* engine = GpCardCtrl::Instance();
    if (engine != nullptr) {
        if (GpCardCtrl::TodayRewardCount() == 0) {
            offer->mForceGpCard = true;
        }
        // The first three cash rewards ever need no video.
        offer->mVideo = GpCardCtrl::RewardCount() > 2;
        if (GpCardCtrl::IsGetRewardCard() && gift) {
            offer->mForceGpCard = true;
        }
        if (offer->mForceGpCard && engine->GetFreeReward() && GpCardCtrl::RewardCount() > 2) {
            // One free reward per win.
            offer->mVideo = false;
            engine->IsCanGetFreeReward = false;
        }
    }
    if (!haveVideo) {
        offer->mVideo = false;
    }
    if (!gift) {
        offer->mForceGpCard = false;
    }
    return *this;
}

bool CongratulationBuilder::Show(const QuorelCore::Payload& /*args*/, float ppkReward,
                                 float specialReward) {
    float reward = GpCardCtrl::NextReward();
    const QuorelCore::Data::BaseVO* row = GpCardCtrl::CurLevelConfData();
    const bool can = GpCardCtrl::IsCanRewardCard();
    if (specialReward != 0 && ppkReward == 0) {
        ppkReward = specialReward;
    }
    if (ppkReward != 0) {
        offer->mVideo = specialReward == 0;
        reward = ppkReward;
        row = nullptr;
    }
    const bool cash = (offer->mWithGpCard && can) || offer->mForceGpCard;
    CommonCongratulateData& window = *data;
    if (cash && reward == 0) {
        // Nothing to draw: the caller's coin reward stays rather than a cash window of 0.
        LogUtil::LogWarning(NoCashToDraw);
    }
    if (!cash || reward == 0) {
        if (!HasCoinButtons(window) && window.closeBtnData == nullptr) {
            LogUtil::LogWarning(NothingToShow);
            return false;
        }
        return OpenWindow(data);
    }
    offer->shownReward = reward;
    offer->shownRow = row;
    window.ClearCb();
    window.rewardUrl = std::string(CashRewardUrl);
    window.iconUrl = std::string(CommonCongratulateData::CashIconUrl);
    window.textColor = Engine::Color::White();
    window.rewardNumber = MMCtrl::GetString(reward);
    window.firstBtnData = CollectButton(offer, ppkReward);
    if (StatisticCtrl* statistic = StatisticCtrl::Instance()) {
        statistic->PayPal_impression();
    }
    std::shared_ptr<Offer> held = offer;
    AddCloseBtn([held](Ctrl& ctrl) { Decline(held, ctrl); });
    if (!OpenWindow(data)) {
        // Never shown, so neither taken nor declined: the caller goes on.
        held->settled = true;
        return false;
    }
    return true;
}

std::shared_ptr<CongratulationBuilder::Btn> CongratulationBuilder::CollectButton(
    const std::shared_ptr<Offer>& held, float ppkReward) {
    auto collect = std::make_shared<Btn>(Translate(CollectKey), [held, ppkReward](Ctrl& ctrl) {
        if (held->settled) {
            return;
        }
        if (StatisticCtrl* statistic = StatisticCtrl::Instance()) {
            statistic->PayPal_click();
        }
        if (!held->mVideo) {
            FlyAndPay(held, ctrl, ppkReward);
            return;
        }
        Ctrl* target = &ctrl;
        SharedWindowSeams::ShowVideo(
            [held, target, ppkReward](bool earned) {
                if (!earned || held->settled) {
                    return;
                }
                FlyAndPay(held, *target, ppkReward);
                if (GpCardCtrl* engine = GpCardCtrl::Instance()) {
                    engine->IsCanGetFreeReward = true;
                }
            },
            std::string(VideoTag));
    });
    if (held->mVideo) {
        collect->icon = std::string(Btn::VideoIconUrl);
    }
    collect->style = 1;
    return collect;
}

void CongratulationBuilder::Decline(const std::shared_ptr<Offer>& held, Ctrl& ctrl) {
    if (held->settled) {
        return;
    }
    held->settled = true;
    EndRandomChest();
    ctrl.CloseUI({});
    if (PreferencesMgr* prefs = PreferencesMgr::Instance()) {
        prefs->Set(PreferencesField::gpcardGrade, prefs->gpcardGrade() + 1);
    }
    auto declined = [held](bool /*shown*/) {
        if (held->onFinish) {
            held->onFinish(false);
        }
        SendEvent("google_card_cancle");
    };
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->ShowMMGameBackInterstitialAd(declined);
    } else {
        declined(false);
    }
}

void CongratulationBuilder::ShowGpReward(Ctrl& ctrl, const QuorelCore::Payload& /*args*/,
                                         float ppkReward) {
    FlyAndPay(offer, ctrl, ppkReward);
}

void CongratulationBuilder::FlyAndPay(const std::shared_ptr<Offer>& held, Ctrl& ctrl,
                                      float ppkReward) {
    if (held->settled) {
        return;
    }
    held->settled = true;
    const float amount = ppkReward != 0 ? ppkReward : held->shownReward;
    Ctrl* window = &ctrl;
    RewardAniBuilder flight = MMGlobal::BuildRewardAni();
    flight.GpCard(amount)
        .Start(RewardConst::CongratulationChestPos.x, RewardConst::CongratulationChestPos.y)
        .TransparentMask()
        .Show([held, window, ppkReward] {
            // One payment per collect, whoever reports the landing.
            if (held->landed) {
                return;
            }
            held->landed = true;
            window->CloseUI({});
            if (PreferencesMgr* prefs = PreferencesMgr::Instance()) {
                prefs->Set(PreferencesField::gpcardGrade, 0);
            }
            GpCardCtrl::SetGameRewardCount(GpCardCtrl::GameRewardCount() + 1);
            GpCardCtrl* engine = GpCardCtrl::Instance();
            if (engine == nullptr) {
                LogUtil::LogWarning("[GpCardCtrl] no cash engine: the cash reward is not paid");
            } else if (ppkReward != 0) {
                engine->SpecifiedFetchReward(ppkReward, {}, false);
                if (ChannelMgr* channel = ChannelMgr::Instance()) {
                    channel->SendStatisticEventWithParam("video_ad_play", "LUCKY_SPIN");
                }
            } else {
                engine->FetchReward(held->shownReward, {}, held->shownRow, GpCardCtrl::RangeField,
                                    false);
                SendEvent("google_card_ad_click");
            }
            if (held->onFinish) {
                held->onFinish(true);
            }
            EndRandomChest();
            CountShownToday();
        });
}

}  // namespace ProjectApp
