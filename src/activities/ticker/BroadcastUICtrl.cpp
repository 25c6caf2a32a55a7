/*
 * Runs the ticker from a record's arrival to the end of its scroll. Records from the server and
 * from the game meet in Arrive, which queues them in the model and opens the screen if it may
 * show. The open screen calls StartLine for the first text and RunMovers on each tick; a mover
 * starts the next line once the gap is reached and ends its own when it has left. useTextFieldList
 * tells which lines are taken, and when it empties the screen is told to close.
 */
#include "activities/ticker/BroadcastUICtrl.h"

#include "activities/ticker/BroadcastModel.h"
#include "activities/ticker/BroadcastUIRealize.h"
#include "core/app/App.h"
#include "core/app/QCApplication.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/TimerUtil.h"
#include "data/player/CommonConst.h"
#include "data/tables/app/CommonConfig.h"
#include "data/tables/app/DormantSwitches.h"
#include "net/protocol/S2C_broadcast.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

namespace {

bool IsAppFocus() {
    // Without an application object (a bare test run) nothing ever takes the focus away.
    const QuorelCore::QCApplication* app = QuorelCore::App::currApplication.Get();
    return app == nullptr || app->IsAppFocus;
}

}  // namespace

bool BroadcastUICtrl::IsBroadcastUIOn() {
    return DormantSwitches::BroadcastUI;
}

void BroadcastUICtrl::Init() {
    if (IsBroadcastUIOn()) {
        BaseUICtrl::Init();
    }
}

void BroadcastUICtrl::Dispose() {
    if (IsBroadcastUIOn()) {
        BaseUICtrl::Dispose();
    }
}

void BroadcastUICtrl::OnInit() {
    // A missing module manager or model leaves this null, and the methods that use it test for
    // that.
    model = moduleMgr != nullptr
                ? dynamic_cast<BroadcastModel*>(moduleMgr->GetModel("BroadcastModel"))
                : nullptr;
    // Two lines at most scroll at once: the lists never grow past that.
    mBroadcaseEventList.reserve(2);
    useTextFieldList.reserve(2);
}

BroadcastUI* BroadcastUICtrl::ui() const {
    return dynamic_cast<BroadcastUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> BroadcastUICtrl::MakeUI() {
    // The derived screen fills in the line and transition pointers in its OnBind; a plain
    // BroadcastUI would leave them null.
    return CreateUI<BroadcastUIRealize>();
}

void BroadcastUICtrl::AddListener() {
    listeners.Add<&BroadcastUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenBroadcastUI, this);
    listeners.Add<&BroadcastUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseBroadcastUI,
                                               this);
    listeners.Add<&BroadcastUICtrl::OnAddBroadcast>(ctrlDispatcher, CtrlMsg::AddBroadcast, this);
    // Records that arrived while the ticker could not show stay queued; this event and the focus
    // one below open it for them.
    listeners.Add<&BroadcastUICtrl::OnShowQueued>(ctrlDispatcher, CtrlMsg::EnableBroadcast, this);
    listeners.Add<&BroadcastUICtrl::OnShowQueued>(QuorelCore::MainThreadDispatcher::Instance(),
                                                  QuorelCore::MainThreadMsg::App_Focus_True, this);
}

void BroadcastUICtrl::AddServerListener() {
    listeners.Add<&BroadcastUICtrl::OnS2CBroadcast>(wsNetDispatcher, "S2C_broadcast", this);
}

// --- Arrival ---

void BroadcastUICtrl::OnAddBroadcast(const QuorelCore::Payload& arg) {
    // The pointer form of any_cast gives null for another payload type, so such a message is
    // ignored instead of throwing.
    if (const auto* record = std::any_cast<std::shared_ptr<Protocol::S2C_broadcast_data>>(&arg)) {
        Arrive(*record);
    }
}

void BroadcastUICtrl::OnS2CBroadcast(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* broadcast = dynamic_cast<const Protocol::S2C_broadcast*>(&message);
    if (broadcast != nullptr && broadcast->err.empty()) {
        Arrive(broadcast->data);
    }
}

void BroadcastUICtrl::Arrive(const std::shared_ptr<Protocol::S2C_broadcast_data>& record) {
    if (record == nullptr || model == nullptr) {
        return;
    }
    // Queuing comes before the checks, so a record that arrives without focus is kept for
    // OnShowQueued.
    model->AddBroadcast(record);
    if (!CommonConst::OpenBroadcastFunc() || !IsAppFocus()) {
        return;
    }
    BroadcastUI* open = ui();
    if (open == nullptr || open->isClose) {
        OpenUI({});
    } else if (open->IsClosing()) {
        // A closing screen starts no new line from OnOpen, so opening is tried again after 1.5
        // seconds. A screen that is open and not closing needs nothing here, as its movers draw on
        // the queue.
        if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple()) {
            timer->AddTimer(ReopenDelay, QuorelCore::Action::Of<&BroadcastUICtrl::RetryOpen>(this));
        }
    }
}

void BroadcastUICtrl::RetryOpen() {
    const BroadcastUI* open = ui();
    if (open == nullptr || open->isClose) {
        OpenUI({});
    }
}

void BroadcastUICtrl::OnShowQueued(const QuorelCore::Payload& /*arg*/) {
    if (model != nullptr && !model->broadcastList.empty() && CommonConst::OpenBroadcastFunc()) {
        OpenUI({});
    }
}

// --- Screen ---

void BroadcastUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // A new screen brings new lines: nothing of an earlier one scrolls on.
    const BroadcastUI* open = ui();
    if (open == nullptr || open->isClose) {
        mBroadcaseEventList.clear();
        useTextFieldList.clear();
    }
    BaseUICtrl::OpenUI(arg);
}

void BroadcastUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    // Both lists point at the screen's text fields, so they are emptied before the base class
    // closes it.
    mBroadcaseEventList.clear();
    useTextFieldList.clear();
    BaseUICtrl::CloseUI(arg);
}

// --- Lines ---

bool BroadcastUICtrl::IsLineScrolling(const Toolkit::TextField* line) const {
    for (const Toolkit::TextField* scrolling : useTextFieldList) {
        if (scrolling == line) {
            return true;
        }
    }
    return false;
}

void BroadcastUICtrl::StartLine() {
    BroadcastUI* open = ui();
    if (open == nullptr || model == nullptr) {
        return;
    }
    Toolkit::TextField* line = nullptr;
    if (open->text_broadcast1 != nullptr && !IsLineScrolling(open->text_broadcast1)) {
        line = open->text_broadcast1;
    } else if (open->text_broadcast2 != nullptr && !IsLineScrolling(open->text_broadcast2)) {
        line = open->text_broadcast2;
    }
    // The free line is looked for before the queue is touched: GetNewBroadcast removes the record,
    // which would be lost without a line to show it.
    if (line == nullptr) {
        return;
    }
    std::optional<std::string> text = model->GetNewBroadcast();
    if (!text) {
        return;
    }
    line->SetText(std::move(*text));
    useTextFieldList.push_back(line);
    mBroadcaseEventList.push_back(Mover{line});
}

void BroadcastUICtrl::RunMovers(float deltaTime) {
    // Going backwards, erasing entry i shifts only movers already run or just added, so none is
    // skipped; a new one first moves on the next tick.
    for (std::size_t i = mBroadcaseEventList.size(); i-- > 0;) {
        // A mover may start a line, which appends a mover past this one.
        const Mover mover = mBroadcaseEventList[i];
        if (!mover.Run(*this, deltaTime)) {
            mBroadcaseEventList.erase(mBroadcaseEventList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void BroadcastUICtrl::EndLine(Toolkit::TextField& line) {
    std::erase(useTextFieldList, &line);
    // StartLine sets only the text, not the position, so the line must be put back at the right
    // edge here for its next use.
    line.SetPosition(RightEdge, LineY);
    if (useTextFieldList.empty()) {
        if (BroadcastUI* open = ui()) {
            open->PlayClose();
        }
    }
}

bool BroadcastUICtrl::Mover::Run(BroadcastUICtrl& ctrl, float deltaTime) const {
    if (line == nullptr || ctrl.model == nullptr) {
        return false;
    }
    const float x = line->X() - ctrl.model->broadcastSpeed * deltaTime;
    line->SetPosition(x, LineY);
    const float width = line->Width();
    // Only the newest line calls the next one. With a width of 300 and a gap of 250 it does so
    // once x is 90 or less, when its text ends at 390. The test repeats on each tick, so a record
    // that arrives later is still picked up while this line scrolls.
    if (!ctrl.useTextFieldList.empty() && ctrl.useTextFieldList.back() == line &&
        x <= RightEdge - width - ctrl.model->broadcastDistance) {
        ctrl.StartLine();
    }
    // This comes after the start above, so a queued record can take the other line before this one
    // is released, and the strip does not close between them.
    if (x <= -width) {
        ctrl.EndLine(*line);
        return false;
    }
    return true;
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeBroadcastUICtrl() {
    return std::make_unique<BroadcastUICtrl>();
}

}  // namespace ProjectApp
