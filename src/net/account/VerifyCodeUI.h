#pragma once

#include <string>

#include "presentation/BaseUI.h"
#include "toolkit/EventContext.h"

namespace Toolkit {
class Component;
class Object;
class TextField;
class TextInput;
}  // namespace Toolkit

namespace ProjectApp {

class VerifyCodeUICtrl;

// The code screen ("com_verify_code_2" of "CS612_amazon_sns"): the number the code went to, the
// code's input and the continue button. Escape held closes it.
class VerifyCodeUI : public QuorelCore::BaseUI {
  public:
    explicit VerifyCodeUI(QuorelCore::BaseUICtrl& uiCtrl);

    VerifyCodeUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::TextField* tv_desc = nullptr;
    Toolkit::TextInput* input1 = nullptr;
    Toolkit::Object* btn_continue = nullptr;
    Toolkit::Object* terms = nullptr;
    Toolkit::Object* privacy = nullptr;
    // The number the screen was opened with.
    std::string number;

    // The continue button: the typed code, trimmed, for the number.
    void OnContinueClick();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnUpdate() override;

  private:
    void OnContinueButton(Toolkit::EventContext& context);
    void OnPrivacyClick(Toolkit::EventContext& context);
};

}  // namespace ProjectApp
