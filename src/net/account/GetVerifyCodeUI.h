#pragma once

#include <cstdint>
#include <string>

#include "net/account/CountryPhoneBean.h"
#include "presentation/BaseUI.h"
#include "toolkit/EventContext.h"

namespace Toolkit {
class Component;
class Loader;
class Object;
class TextInput;
}  // namespace Toolkit

namespace ProjectApp {

class GetVerifyCodeUICtrl;

// The phone-number screen ("com_get_verify_code" of "CS612_amazon_sns"): the selected
// country's flag, which opens the country list, one input holding "+", the calling code and the
// number, formatted while the player types, and the send button. Escape held closes it.
class GetVerifyCodeUI : public QuorelCore::BaseUI {
  public:
    explicit GetVerifyCodeUI(QuorelCore::BaseUICtrl& uiCtrl);

    GetVerifyCodeUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::Loader* gld_flag = nullptr;
    Toolkit::TextInput* text_phone = nullptr;
    Toolkit::Object* btn_send_sms = nullptr;
    Toolkit::Object* terms = nullptr;
    Toolkit::Object* privacy = nullptr;
    // The text's code prefix matched a country at the last change.
    bool isSelectedCountry = true;
    // The text's length (UTF-16 units) after the last change.
    int32_t lastLength = 0;

    // Shows the country: its flag, and "+" and its code as the whole text.
    void refreshUI(const CountryPhoneBean& bean);
    // The typing step: the country of the typed code, then the separators of its format.
    void OnPhoneChanged();
    // The send step: the cleaned text is sent when it reads as a phone number.
    void OnSendClick();

    // The text without blanks and "-", trimmed; empty when it does not read as a phone number.
    static std::string CleanNumber(const std::string& text);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnUpdate() override;

  private:
    void ShowFlag(const CountryPhoneBean& bean);
    void SelectTypedCountry(const std::u16string& digits);
    void FormatTyped();
    void OnFlagClick(Toolkit::EventContext& context);
    void OnSendButton(Toolkit::EventContext& context);
    void OnPrivacyClick(Toolkit::EventContext& context);
    void OnTextChanged(Toolkit::TextInput& input);
};

}  // namespace ProjectApp
