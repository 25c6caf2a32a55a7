#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM307_contactUs {
class com_contactUs;
}  // namespace UI::MM307_contactUs

namespace ProjectApp {

class ContactUsUICtrl;

// The contact window: the e-mail button opens the mail composer for the contact address, the two
// messenger buttons copy the contact phone number. Both values are settings of the build.
class ContactUsUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "ContactUsUI";

    explicit ContactUsUI(QuorelCore::BaseUICtrl& uiCtrl);

    ContactUsUICtrl* ctrl = nullptr;
    // Null when the bound component is not a com_contactUs.
    UI::MM307_contactUs::com_contactUs* ui = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp
