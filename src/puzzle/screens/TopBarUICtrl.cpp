/*
 * Drives the in-level bar from bus messages and turns prop taps into messages of its own.
 * AddListener ties each message to a handler, and the handlers reach the bar through ui(),
 * skipping the display work when it returns null. UseProp only checks and sends; the prop in use
 * changes when the start, confirm or cancel message comes back. A counter of running clears
 * decides when the prop buttons may work again.
 */
#include "puzzle/screens/TopBarUICtrl.h"

#include <any>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/PreferencesRecords.h"
#include "data/state/PreferencesMgr.h"
#include "presentation/media/CameraMgr.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/PropSystem.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/TopBarUI.h"

namespace ProjectApp {

namespace {

using Util = PuzzleScreenUtil;

// Goes from cell to world position to UI kit position, so a score text lands over the block's
// cell.
Engine::Vector2 CellToUiKit(Vector2Int cell) {
    return QuorelCore::CameraMgr::WorldPosToUiKitPos(LevelEntity::CoordinateToPos(cell.x, cell.y));
}

}  // namespace

// The cast relies on MakeUI creating a TopBarUI and nothing else. Callers must test the result for
// null.
TopBarUI* TopBarUICtrl::ui() const {
    auto* bar = static_cast<TopBarUI*>(HeldUI());
    return bar != nullptr && bar->isOpen && !bar->isClose ? bar : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> TopBarUICtrl::MakeUI() {
    return CreateUI<TopBarUI>();
}

void TopBarUICtrl::AddListener() {
    using Self = TopBarUICtrl;
    // Uses the priority registration, unlike the others, because the bar has to open before the
    // world is made.
    listeners.AddPriority<&Self::OnOpenUI>(ctrlDispatcher, CtrlMsg::MM_EnterCoreGame, this);
    listeners.Add<&Self::OnCloseUI>(ctrlDispatcher, CtrlMsg::MM_ExitCoreGame, this);
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::TopBarUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::TopBarUI_Close, this);
    listeners.Add<&Self::OnUpdate>(uiCtrlDispatcher, UICtrlMsg::TopBarUI_Update, this);
    listeners.Add<&Self::OnCheckShowGift>(uiCtrlDispatcher, UICtrlMsg::TopBarUI_CheckShowGift,
                                          this);
    listeners.Add<&Self::UpdateDayData>(uiCtrlDispatcher, UICtrlMsg::LongTermRewardReach, this);
    listeners.Add<&Self::OnStartUseProp>(gameDispatcher, GamePlayMsg::StartUseProp, this);
    // Confirm and cancel share a handler, since both end the use in the same way.
    listeners.Add<&Self::OnFinishUseProp>(gameDispatcher, GamePlayMsg::ConfirmUseProp, this);
    listeners.Add<&Self::OnFinishUseProp>(gameDispatcher, GamePlayMsg::CancelUseProp, this);
    listeners.Add<&Self::OnEliminateStart>(gameDispatcher, GamePlayMsg::EliminateStart, this);
    listeners.Add<&Self::OnEliminateEach>(gameDispatcher, GamePlayMsg::EliminateEach, this);
    listeners.Add<&Self::OnEliminateFinalEach>(gameDispatcher, GamePlayMsg::EliminateFinalEach,
                                               this);
    listeners.Add<&Self::OnEliminateEnd>(gameDispatcher, GamePlayMsg::EliminateEnd, this);
    listeners.Add<&Self::OnEnterLevelBeforeAni>(gameDispatcher, GamePlayMsg::EnterLevelBeforeAni,
                                                this);
}

void TopBarUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // Tests m_ui rather than ui(), so a bar that exists but is not yet flagged open also stops a
    // second open.
    if (m_ui != nullptr && !m_ui->isClose) {
        return;
    }
    BaseUICtrl::OpenUI(arg);
    // Fills in the current score at once; otherwise this class writes it only when a clear starts.
    if (TopBarUI* bar = ui()) {
        bar->SetScoreText(ScoreSystem::Score());
    }
}

void TopBarUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    BaseUICtrl::CloseUI(arg);
}

void TopBarUICtrl::UseProp(int32_t index) {
    if (mUsingPropIndex >= 0) {
        // Compared before the cancel is sent, because OnFinishUseProp resets the index to -1. With
        // prop 1 in use, tapping 1 only cancels, while tapping 2 cancels and goes on to the checks
        // for 2.
        const bool same = mUsingPropIndex == index;
        Util::ToGame(GamePlayMsg::CancelUseProp);
        if (same) {
            return;
        }
    }
    PreferencesMgr& prefs = Util::Prefs();
    // The limit comes before the stock, so a used-up prop never leads to the get-prop window. With
    // a limit of 3, a third use is allowed and a fourth refused.
    if (Util::PropAt(prefs.Get(PreferencesField::curPropTimes), index) >= Util::PropLimit(index)) {
        Util::Toast(LimitToast);
        return;
    }
    if (Util::PropAt(prefs.Get(PreferencesField::propCount), index) < 1) {
        Util::ToScreens(UICtrlMsg::GetPropWindowUI_Open, QuorelCore::Payload(index));
        return;
    }
    // The index must travel as int32_t, as OnStartUseProp casts to exactly that type and ignores
    // anything else.
    Util::ToGame(GamePlayMsg::StartUseProp, QuorelCore::Payload(index));
}

void TopBarUICtrl::OnUpdate(const QuorelCore::Payload& arg) {
    if (TopBarUI* bar = ui()) {
        // A payload that is not a bool counts as no animation.
        const bool* ani = std::any_cast<bool>(&arg);
        bar->UpdateProp(ani != nullptr && *ani);
    }
}

// The gift state is looked at every frame; nothing to do on the request.
void TopBarUICtrl::OnCheckShowGift(const QuorelCore::Payload& /*arg*/) {}

void TopBarUICtrl::UpdateDayData(const QuorelCore::Payload& arg) {
    const auto* progress = std::any_cast<Data::DayTaskDate>(&arg);
    if (TopBarUI* bar = ui(); bar != nullptr && progress != nullptr) {
        bar->UpdateDayData(*progress);
    }
}

void TopBarUICtrl::OnStartUseProp(const QuorelCore::Payload& arg) {
    const auto* id = std::any_cast<int32_t>(&arg);
    if (id == nullptr) {
        return;
    }
    TopBarUI* bar = ui();
    if (bar != nullptr) {
        bar->SetMeteorPos();
    }
    // Recorded even without a bar, so a later UseProp still knows which prop to cancel.
    mUsingPropIndex = *id;
    if (bar == nullptr) {
        return;
    }
    const char* title = nullptr;
    const char* content = nullptr;
    switch (*id) {
        case PropIdConst::Hammer:
            title = "Hammer";
            content = "Choose a block to pop...";
            break;
        case PropIdConst::Brush:
            title = "Brush";
            content = "Choose a color you want...";
            break;
        case PropIdConst::Meteor:
            title = "Meteor";
            content = "Destroy 5 blocks...";
            break;
        // Other props show no hint or animation, but stay recorded as in use until confirmed or
        // cancelled.
        default:
            return;
    }
    bar->ShowHintBox(Util::Translate(title), Util::Translate(content));
    bar->PlayUsingPropAni(*id);
}

void TopBarUICtrl::OnFinishUseProp(const QuorelCore::Payload& /*arg*/) {
    if (TopBarUI* bar = ui()) {
        bar->HideHintBox();
        bar->StopUsingPropAni();
    }
    // Reset outside the bar check, so a use that ends while the bar is closed is not left
    // recorded.
    mUsingPropIndex = -1;
}

void TopBarUICtrl::OnEliminateStart(const QuorelCore::Payload& arg) {
    // Counted before the null check, to keep starts and ends paired while the bar is closed.
    ++mEliminatingCnt;
    TopBarUI* bar = ui();
    const auto* size = std::any_cast<int32_t>(&arg);
    if (bar == nullptr) {
        return;
    }
    bar->SetCanUseProp(false);
    bar->PlayGetScoreTra(size != nullptr ? *size : 0, 0);
    bar->SetScoreTextWithAnim(ScoreSystem::Score());
}

void TopBarUICtrl::OnEliminateEach(const QuorelCore::Payload& arg) {
    const auto* config = std::any_cast<BlockUnitEntity::EliminateConfig>(&arg);
    if (TopBarUI* bar = ui(); bar != nullptr && config != nullptr) {
        bar->PlayEliminateEachTextUi(CellToUiKit(config->coord), config->score, config->color);
    }
}

void TopBarUICtrl::OnEliminateFinalEach(const QuorelCore::Payload& arg) {
    const auto* config = std::any_cast<BlockUnitEntity::EliminateConfig>(&arg);
    if (TopBarUI* bar = ui(); bar != nullptr && config != nullptr) {
        bar->PlayEliminateFinalEachTextUi(CellToUiKit(config->coord), config->score, config->color);
    }
}

void TopBarUICtrl::OnEliminateEnd(const QuorelCore::Payload& /*arg*/) {
    --mEliminatingCnt;
    // Clears may overlap: after two starts the first end leaves 1 and the buttons stay blocked,
    // and the second reaches 0 and frees them.
    if (TopBarUI* bar = ui(); bar != nullptr && mEliminatingCnt <= 0) {
        bar->SetCanUseProp(true);
    }
}

void TopBarUICtrl::OnEnterLevelBeforeAni(const QuorelCore::Payload& /*arg*/) {
    // A count left from the previous level would otherwise keep the buttons blocked.
    mEliminatingCnt = 0;
    if (TopBarUI* bar = ui()) {
        bar->SetCanUseProp(true);
        bar->PlayHintTargetTra();
    }
}

}  // namespace ProjectApp
