#include "net/account/VerifyCodeUI.h"

#include "data/tables/app/AppCommonVOStatic.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "net/NetModuleFactories.h"
#include "net/account/VerifyCodeUICtrl.h"
#include "toolkit/Component.h"
#include "toolkit/TextInput.h"
#include "util/text/Utf16.h"

namespace ProjectApp {

using Handler = Toolkit::EventListener::Handler;

VerifyCodeUI::VerifyCodeUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<VerifyCodeUICtrl*>(&uiCtrl);
    uiName = "VerifyCodeUI";
}

void VerifyCodeUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS612_amazon_sns";
    info.assetName = "com_verify_code_2";
    info.layerType = QuorelCore::UILayerType::Highest;
    info.isTickUpdate = true;
}

void VerifyCodeUI::OnBind() {
    ui = baseUI;
    if (ui == nullptr) {
        return;
    }
    Toolkit::Object* desc = ui->GetChild("tv_desc");
    tv_desc = desc != nullptr ? desc->As<Toolkit::TextField>() : nullptr;
    Toolkit::Object* input = ui->GetChild("input1");
    input1 = input != nullptr ? input->As<Toolkit::TextInput>() : nullptr;
    btn_continue = ui->GetChild("btn_continue");
    terms = ui->GetChild("terms");
    privacy = ui->GetChild("privacy");
}

void VerifyCodeUI::OnOpenBefore(const QuorelCore::Payload& arg) {
    const auto* text = std::any_cast<std::string>(&arg);
    number = text != nullptr ? *text : std::string();
    if (tv_desc != nullptr) {
        tv_desc->SetText("Enter the code that was sent to [color=#33ffff]\n" + number + "[/color]");
    }
    if (privacy != nullptr) {
        privacy->OnClick().Add(Handler::Of<&VerifyCodeUI::OnPrivacyClick>(this));
    }
    if (btn_continue != nullptr) {
        btn_continue->OnClick().Add(Handler::Of<&VerifyCodeUI::OnContinueButton>(this));
    }
    if (input1 != nullptr) {
        input1->RequestFocus();
    }
}

void VerifyCodeUI::OnUpdate() {
    if (Engine::Input::GetKey(Engine::KeyCode::Escape) && ctrl != nullptr) {
        ctrl->CloseUI({});
    }
}

void VerifyCodeUI::OnContinueClick() {
    if (ctrl == nullptr) {
        return;
    }
    const std::string code =
        input1 != nullptr ? std::string(QuorelCore::Utf16::Trim(input1->Text())) : std::string();
    ctrl->SendCode(number, code);
}

void VerifyCodeUI::OnContinueButton(Toolkit::EventContext& /*context*/) {
    OnContinueClick();
}

void VerifyCodeUI::OnPrivacyClick(Toolkit::EventContext& /*context*/) {
    Engine::Application::OpenURL(Data::AppCommonVOStatic::PrivacyPolicyLink);
}

std::unique_ptr<QuorelCore::BaseUI> MakeVerifyCodeUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<VerifyCodeUI>(uiCtrl);
}

}  // namespace ProjectApp
