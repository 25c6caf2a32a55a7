/*
 * Offers a free Reset or Meteor prop for a video while a countdown runs. OnOpenBefore takes the
 * caller's PropPushData, sets the pages and starts the countdown; the end of the countdown, the
 * close button or an earned video closes the window. The data's callback gets true when the prop
 * is used and false when the window closes without that. Timer, tween and video callbacks can
 * arrive late, so they check mAlive before acting on the window.
 */
#include "puzzle/screens/PropPushUI.h"

#include <any>
#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/PropSystem.h"
#include "puzzle/screens/PropPushUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G008_propPush/com_propPush.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/Image.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

namespace {
using Util = PuzzleScreenUtil;
}  // namespace

PropPushUI::PropPushUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PropPushUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// Makes late timer, countdown and video callbacks return without touching the window. They hold
// the flag weakly and do not keep it alive.
PropPushUI::~PropPushUI() {
    *mAlive = false;
}

void PropPushUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G008_propPush";
    info.assetName = "com_propPush";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

// Shared by the close button and the end of the countdown, so both log the same event. Missing
// data counts as the failed case.
const char* PropPushUI::CloseEvent() const {
    return mData != nullptr && mData->isTips ? "tips_close_times" : "failed_close_times";
}

void PropPushUI::OnBind() {
    ui = dynamic_cast<UI::G008_propPush::com_propPush*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[PropPushUI]The bound component is not a com_propPush");
    }
    ui->img_pb->SetFillMethod(Toolkit::FillMethod::Horizontal);
    ui->btn_tryAgain->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [this](Toolkit::EventContext&) { OnBtnTryAgainClick(); }));
    ui->btn_close->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
            Util::Statistic(CloseEvent());
            if (ctrl != nullptr) {
                ctrl->CloseUI({});
            }
        }));
}

void PropPushUI::OnOpenBefore(const QuorelCore::Payload& arg) {
    const auto* data = std::any_cast<std::shared_ptr<PropPushData>>(&arg);
    // The data is shared with the caller and not copied, so taking the callback out of it later
    // also empties the caller's object.
    mData = data != nullptr ? *data : nullptr;
    const bool isTips = mData != nullptr && mData->isTips;
    const bool isReset = mData != nullptr && mData->isReset;
    ui->btn_tryAgain->SetTitle(Util::Translate(isTips ? "Use" : "Try Again!"));
    Util::Statistic(isTips ? "tips_popup" : "failed_popup");
    ui->cont_failed->SetSelectedIndex(isTips ? 0 : 1);
    // Must agree with OnBtnTryAgainClick: page 0 goes with the Reset prop and page 1 with Meteor,
    // which is also the choice when there is no data.
    ui->cont_prop->SetSelectedIndex(isReset ? 0 : 1);
    // Hidden at first and shown again after CloseDelay, so the player cannot close the window
    // straight away.
    ui->btn_close->SetVisible(false);
    std::weak_ptr<bool> alive = mAlive;
    Toolkit::Button* close = ui->btn_close;
    QuorelCore::TimerUtil::General()->AddTimer(CloseDelay, [alive, close](QuorelCore::TimerTask&) {
        if (const auto live = alive.lock(); live && *live) {
            close->SetVisible(true);
        }
    });
    StartCountdown();
    Util::PlaySound("tips_popup");
}

void PropPushUI::StartCountdown() {
    Toolkit::Image* bar = ui->img_pb;
    Toolkit::TextField* count = ui->text_pb;
    // The value falls from 1 to 0 over mDuration and drives both the bar and the number.
    Toolkit::Tweener* tween = Toolkit::Tweens::To(1.0f, 0.0f, mDuration);
    tween->SetTarget(static_cast<const void*>(this));
    tween->OnUpdate([bar, count](Toolkit::Tweener& t) {
        bar->SetFillAmount(t.Value());
        // Rounds up, so the number reaches 0 when the time is up and not before: 0.95 gives 9.5
        // and shows 10, 0.31 gives 3.1 and shows 4. The count starts at 10 whatever mDuration is.
        count->SetText(std::to_string(static_cast<int32_t>(std::ceil(t.Value() * 10.0f))));
    });
    std::weak_ptr<bool> alive = mAlive;
    tween->OnComplete([this, alive, count] {
        const auto live = alive.lock();
        if (!live || !*live) {
            return;
        }
        count->SetText("0");
        // Running out of time is logged and closed just like a press of the close button.
        Util::Statistic(CloseEvent());
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
    });
    mTween = tween;
}

void PropPushUI::SetCountdownRunning(bool running) {
    // Nothing to pause or resume when the handle holds no tween.
    if (Toolkit::Tweener* tween = mTween.Get()) {
        tween->SetTimeScale(running ? 1.0f : 0.0f);
    }
}

void PropPushUI::OnBtnTryAgainClick() {
    // Paused before the video starts, or the countdown could run out and close the window while
    // the video plays.
    SetCountdownRunning(false);
    const bool isTips = mData != nullptr && mData->isTips;
    // Chosen at the click and captured by value, so the reward does not depend on mData when the
    // video ends.
    const int32_t prop =
        mData != nullptr && mData->isReset ? PropIdConst::Reset : PropIdConst::Meteor;
    std::weak_ptr<bool> alive = mAlive;
    Util::ShowVideo(
        [this, alive, prop, isTips](bool isEarned) {
            const auto live = alive.lock();
            // A window closed in the meantime grants nothing, even if the video was earned.
            if (!live || !*live || isClose) {
                return;
            }
            if (!isEarned) {
                // The countdown goes on from where it stopped; it does not start over.
                SetCountdownRunning(true);
                return;
            }
            PreferencesMgr& prefs = Util::Prefs();
            Util::AddToProp(prefs.Get(PreferencesField::propCount), prop, 1);
            // Unclamped: the use adds one back, so a free prop leaves the game's uses where they
            // were, a count of 0 included.
            if (const auto uses = prefs.Get(PreferencesField::curPropTimes);
                uses != nullptr && static_cast<std::size_t>(prop) < uses->size()) {
                --(*uses)[static_cast<std::size_t>(prop)];
            }
            // Both lists are saved before UseProp tells the game to start, so the use begins from
            // the adjusted numbers.
            prefs.Save(PreferencesField::curPropTimes);
            prefs.Save(PreferencesField::propCount);
            UseProp(prop);
            Util::Statistic(isTips ? "tips_ad_click" : "failed_ad_click");
        },
        "INGAME_TIPS");
}

void PropPushUI::UseProp(int32_t prop) {
    Util::ToGame(GamePlayMsg::StartUseProp, QuorelCore::Payload(prop));
    if (mData != nullptr && mData->cb) {
        // Moved out and cleared before the call, so the callback runs once: the close below finds
        // it empty and does not report false as well. The explicit null is needed because a
        // moved-from std::function may still hold something.
        std::function<void(bool)> cb = std::move(mData->cb);
        mData->cb = nullptr;
        cb(true);
    }
    if (ctrl != nullptr) {
        ctrl->CloseUI({});
    }
}

void PropPushUI::OnClose() {
    // Still set here means that UseProp never ran, so the caller learns that the offer was not
    // taken.
    if (mData != nullptr && mData->cb) {
        std::function<void(bool)> cb = std::move(mData->cb);
        mData->cb = nullptr;
        cb(false);
    }
    // Ends a countdown that is still running or paused, so that it cannot log and close a second
    // time.
    mTween.Kill();
}

}  // namespace ProjectApp
