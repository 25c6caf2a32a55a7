/*
 * Runs the level's pause window and builds the two yes/no questions asked over it. Bus messages
 * open the window, close it or ask for a restart, while the exit question is started by calling
 * AskExit directly. A question is a CommonWindowData handed to the shared common window. Its YES
 * callback runs later, captures this controller and closes both the question and the pause window.
 */
#include "puzzle/screens/GameSettingUICtrl.h"

#include <string>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/CommonWindowData.h"
#include "presentation/windows/CommonWindowUI.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/screens/GameSettingUI.h"
#include "puzzle/screens/PuzzleScreenUtil.h"

namespace ProjectApp {

namespace {

using Util = PuzzleScreenUtil;
using Btn = CommonWindowData::Btn;

void ShowWindow(const std::shared_ptr<CommonWindowData>& data) {
    // Layer is static, so it belongs to the common window's class and not to this request. It has
    // to be set before the open message goes out.
    CommonWindowUI::Layer = QuorelCore::UILayerType::Top;
    Util::ToScreens(UICtrlMsg::MM_CommonWindowUI_Open, QuorelCore::Payload(data));
}

}  // namespace

GameSettingUI* GameSettingUICtrl::ui() const {
    auto* window = static_cast<GameSettingUI*>(HeldUI());
    // A window that is held but not yet open, or already closing, counts as none.
    return window != nullptr && window->isOpen && !window->isClose ? window : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> GameSettingUICtrl::MakeUI() {
    return CreateUI<GameSettingUI>();
}

void GameSettingUICtrl::AddListener() {
    using Self = GameSettingUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::GameSettingUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::GameSettingUI_Close, this);
    listeners.Add<&Self::OnAskRestart>(uiCtrlDispatcher, UICtrlMsg::GameSettingUI_AskRestart, this);
}

void GameSettingUICtrl::AskExit() {
    auto data = std::make_shared<CommonWindowData>();
    data->title = Util::Translate("Exit to lobby");
    data->content = Util::Translate("Are you really want to leave?");
    data->isShowClose = false;
    data->positiveBtnData =
        std::make_shared<Btn>(Util::Translate("YES"), [this](CommonWindowUICtrl& window) {
            Util::ToCtrl(CtrlMsg::MM_ExitCoreGame);
            Util::ToCtrl(CtrlMsg::MM_BackToMain);
            Util::ToScreens(UICtrlMsg::MM_MainUI_Open);
            window.CloseUI({});
            CloseUI({});
        });
    data->negativeBtnData = std::make_shared<Btn>(Util::Translate("NO"), nullptr);
    ShowWindow(data);
}

void GameSettingUICtrl::AskRestart() {
    auto data = std::make_shared<CommonWindowData>();
    data->title = Util::Translate("RESTART");
    data->content = Util::Translate("Are you sure to start over again?");
    // YES sits in the negative slot here, the reverse of AskExit, so the video icon and style
    // below are set on negativeBtnData too.
    data->negativeBtnData =
        std::make_shared<Btn>(Util::Translate("YES"), [this](CommonWindowUICtrl& window) {
            CommonWindowUICtrl* question = &window;
            Util::ShowVideo(
                [this, question](bool isEarned) {
                    // A video that was not earned changes nothing: both windows stay up and the
                    // game goes on as it was.
                    if (!isEarned) {
                        return;
                    }
                    question->CloseUI({});
                    CloseUI({});
                    // Sent last, when both windows have been told to close.
                    Util::ToGame(GamePlayMsg::RestartGame);
                },
                "INGAME_RESTART");
        });
    data->negativeBtnData->icon = std::string(Btn::VideoIconUrl);
    data->negativeBtnData->style = 1;
    data->positiveBtnData = std::make_shared<Btn>(Util::Translate("NO"), nullptr);
    ShowWindow(data);
}

}  // namespace ProjectApp
