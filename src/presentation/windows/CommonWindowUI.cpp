/*
 * Shows a message with one or two answer buttons, laid out and filled from a CommonWindowData.
 * OnBind looks up the widgets, OnOpenBefore writes the payload into them and hooks up the taps,
 * and touch stays off from OnOpen until the opening animation ends. The getters and setters work
 * directly on the widgets, with no copy of the values kept, so a missing widget reads as empty or
 * false and ignores writes.
 */
#include "presentation/windows/CommonWindowUI.h"

#include <array>
#include <functional>

#include "presentation/windows/CommonWindowData.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "presentation/windows/WindowBinding.h"
#include "presentation/windows/WindowPayload.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

// Page indices of cont_layout; they must match the page order in the UI package.
constexpr int Layout_oneBtn = 0;
constexpr int Layout_twoBtn = 1;

std::string TextOf(const Toolkit::TextField* field) {
    return field != nullptr ? field->Text() : std::string();
}

void SetTextOf(Toolkit::TextField* field, std::string_view text) {
    if (field != nullptr) {
        field->SetText(std::string(text));
    }
}

}  // namespace

CommonWindowUI::CommonWindowUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<CommonWindowUICtrl*>(&uiCtrl);
    uiName = "CommonWindowUI";
}

void CommonWindowUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM304_commonWindow";
    info.assetName = "com_commonWindow";
    info.layerType = Layer;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void CommonWindowUI::OnBind() {
    ui = baseUI;
    if (ui == nullptr) {
        return;
    }
    // Children are found by index, so a reordered package component needs these numbers changed
    // with it.
    cont_layout = ui->GetControllerAt(0);
    text_title = WindowBinding::ScreenChildAt<Toolkit::TextField>(*this, 1);
    text_content = WindowBinding::ScreenChildAt<Toolkit::TextField>(*this, 2);
    btn_positiveLarge = WindowBinding::ScreenChildAt<Toolkit::Button>(*this, 3);
    btn_negative = WindowBinding::ScreenChildAt<Toolkit::Button>(*this, 4);
    btn_positiveSmall = WindowBinding::ScreenChildAt<Toolkit::Button>(*this, 5);
    btn_close = WindowBinding::ScreenChildAt<Toolkit::Button>(*this, 8);
}

void CommonWindowUI::OnOpenBefore(const QuorelCore::Payload& arg) {
    const auto* data = WindowPayloadAs<CommonWindowData>(arg);
    if (data == nullptr) {
        LogUtil::LogError("[CommonWindowUI]Opened Without CommonWindowData");
        return;
    }
    // The presence of negative button data alone picks the layout: null gives page 0 with one
    // button, otherwise page 1 with two.
    SetIsShowCancel(data->negativeBtnData != nullptr);
    SetWindowTitle(data->title);
    SetContent(data->content);
    SetIsShowClose(data->isShowClose);
    // Without a controller the texts and layout are already shown, but no button gets an action
    // and the open callback is skipped.
    if (ctrl == nullptr) {
        return;
    }
    if (data->positiveBtnData != nullptr) {
        // Both positive buttons get the same data, so the answer works the same in either layout.
        data->positiveBtnData->ApplyTo(*ctrl, btn_positiveSmall);
        data->positiveBtnData->ApplyTo(*ctrl, btn_positiveLarge);
    }
    if (data->negativeBtnData != nullptr) {
        data->negativeBtnData->ApplyTo(*ctrl, btn_negative);
    }
    // The close button has no payload data of its own; its tap always closes through the
    // controller.
    if (btn_close != nullptr) {
        CommonWindowUICtrl* owner = ctrl;
        btn_close->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [owner](Toolkit::EventContext&) { owner->CloseUI({}); }));
    }
    // Comes last so the callback can override the texts, layout and buttons set above.
    if (data->openCb) {
        data->openCb(*ctrl);
    }
}

void CommonWindowUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    // Taps stay off until OnOpenUIAnimEnd, so an answer can't be given while the window is still
    // moving in.
    EnableClick(false);
}

void CommonWindowUI::OnOpenUIAnimEnd() {
    EnableClick(true);
}

void CommonWindowUI::OnClose() {
    // Stops a second tap from running an answer again while the window closes.
    EnableClick(false);
}

bool CommonWindowUI::isShowCancel() const {
    // A missing layout controller counts as the one-button layout.
    return cont_layout != nullptr && cont_layout->SelectedIndex() == Layout_twoBtn;
}

void CommonWindowUI::SetIsShowCancel(bool isShow) {
    if (cont_layout != nullptr) {
        cont_layout->SetSelectedIndex(isShow ? Layout_twoBtn : Layout_oneBtn);
    }
}

std::string CommonWindowUI::windowTitle() const {
    return TextOf(text_title);
}

void CommonWindowUI::SetWindowTitle(std::string_view text) {
    SetTextOf(text_title, text);
}

std::string CommonWindowUI::content() const {
    return TextOf(text_content);
}

void CommonWindowUI::SetContent(std::string_view text) {
    SetTextOf(text_content, text);
}

bool CommonWindowUI::isShowClose() const {
    return btn_close != nullptr && btn_close->Visible();
}

void CommonWindowUI::SetIsShowClose(bool isShow) {
    if (btn_close != nullptr) {
        btn_close->SetVisible(isShow);
    }
}

std::string CommonWindowUI::confirmTitle() const {
    return btn_positiveSmall != nullptr ? btn_positiveSmall->Title() : std::string();
}

void CommonWindowUI::SetConfirmTitle(std::string_view text) {
    // Both are written so the title is right whichever layout is showing, also after a later
    // SetIsShowCancel.
    for (Toolkit::Button* button : std::array{btn_positiveSmall, btn_positiveLarge}) {
        if (button != nullptr) {
            button->SetTitle(std::string(text));
        }
    }
}

std::string CommonWindowUI::cancelTitle() const {
    return btn_negative != nullptr ? btn_negative->Title() : std::string();
}

void CommonWindowUI::SetCancelTitle(std::string_view text) {
    if (btn_negative != nullptr) {
        btn_negative->SetTitle(std::string(text));
    }
}

void CommonWindowUI::EnableClick(bool isEnable) {
    for (Toolkit::Button* button :
         std::array{btn_positiveLarge, btn_negative, btn_positiveSmall, btn_close}) {
        if (button != nullptr) {
            button->SetTouchable(isEnable);
        }
    }
}

}  // namespace ProjectApp
