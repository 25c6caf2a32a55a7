/*
 * Shows the score and offers two ways on, each of which closes the window through the controller
 * and then sends the board a message: RevivalLevel after an earned video, RestartGame after giving
 * up. The give-up button normally appears late, but at once when no revive is left. The delayed
 * button and the video's callback can both fire after the window has gone, so they hold a weak
 * pointer to mAlive and check it before they act.
 */
#include "puzzle/screens/GameOverUI.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/GpCardConstVOStatic.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/screens/GameOverUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G005_gameOver/com_gameOver.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

namespace {
using Util = PuzzleScreenUtil;
}  // namespace

GameOverUI::GameOverUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<GameOverUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// A callback that holds a lock on the flag at this moment still reads false, so the flag's own
// lifetime is not the only guard.
GameOverUI::~GameOverUI() {
    *mAlive = false;
}

void GameOverUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G005_gameOver";
    info.assetName = "com_gameOver";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void GameOverUI::OnBind() {
    ui = dynamic_cast<UI::G005_gameOver::com_gameOver*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[GameOverUI]The bound component is not a com_gameOver");
    }
    ui->btn_absolutely->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [this](Toolkit::EventContext&) { OnReviveClick(); }));
    ui->btn_giveUp->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [this](Toolkit::EventContext&) { OnGiveUpClick(); }));
}

bool GameOverUI::IsRevivalLimitReached() {
    // With a limit of 3, counts of 0 to 2 still allow a revive and 3 refuses it.
    return Util::Prefs().curRevivalTimes() >= Data::GpCardConstVOStatic::revivalLimit;
}

void GameOverUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    ui->text_scores->SetText(std::to_string(Util::Prefs().exp()));
    Util::PlaySound("GameOver");
    // With no revive left, giving up is the only way on, so the button must not wait.
    if (IsRevivalLimitReached()) {
        ui->btn_giveUp->SetVisible(true);
        return;
    }
    ui->btn_giveUp->SetVisible(false);
    std::weak_ptr<bool> alive = mAlive;
    // The raw button pointer is good only as long as the window, and the timer is not cancelled on
    // close. The callback therefore tests the flag before it touches the button.
    Toolkit::Button* giveUp = ui->btn_giveUp;
    QuorelCore::TimerUtil::General()->AddTimer(
        GiveUpDelay, [alive, giveUp](QuorelCore::TimerTask&) {
            if (const auto live = alive.lock(); live && *live) {
                giveUp->SetVisible(true);
            }
        });
}

void GameOverUI::OnReviveClick() {
    // Asked before the video, so that the player does not watch one for a revive that would be
    // refused.
    if (IsRevivalLimitReached()) {
        Util::Toast(LimitToast);
        return;
    }
    std::weak_ptr<bool> alive = mAlive;
    GameOverUICtrl* owner = ctrl;
    Util::ShowVideo(
        [alive, owner](bool isEarned) {
            const auto live = alive.lock();
            // A video that was not earned changes nothing: the window stays open and the player
            // can try again or give up.
            if (!isEarned || !live || !*live || owner == nullptr) {
                return;
            }
            Util::Statistic("game_over_ad_click");
            // From here on only locals and static helpers are used, so the callback does not
            // depend on the window outliving the close. The count is raised before RevivalLevel is
            // sent, so its handlers read the new number.
            owner->CloseUI({});
            PreferencesMgr& prefs = Util::Prefs();
            prefs.Set(PreferencesField::curRevivalTimes, prefs.curRevivalTimes() + 1);
            Util::ToGame(GamePlayMsg::RevivalLevel);
        },
        "INGAME_REVIVAL");
}

void GameOverUI::OnGiveUpClick() {
    // The restart is sent even without a controller; only the close is skipped then.
    GameOverUICtrl* owner = ctrl;
    if (owner != nullptr) {
        owner->CloseUI({});
    }
    Util::Statistic("game_over_give_up");
    Util::ToGame(GamePlayMsg::RestartGame);
}

}  // namespace ProjectApp
