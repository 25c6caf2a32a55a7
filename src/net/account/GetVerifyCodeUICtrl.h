#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"
#include "net/account/CountryPhoneBean.h"
#include "net/account/country_phone_data.h"
#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class GetVerifyCodeUI;

// The phone-number screen's controller: it opens, closes and refreshes the screen, asks the
// server for a code sent to the number and, once the server has sent it, hands the number to
// the code screen.
class GetVerifyCodeUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr std::string_view country_phone_data = ProjectApp::country_phone_data;
    // The selected country; reset to China at each opening, kept between screens.
    static inline std::optional<CountryPhoneBean> currentSelectedCountryBean;

    // The number last sent for a code; "" when the screen opens.
    std::string phone_number;

    // Every row of the calling-code table, in table order; a new list on every call.
    static std::vector<CountryPhoneBean> getList();
    // The first row with exactly this ISO code, or none.
    static std::optional<CountryPhoneBean> getCountryPhoneInfo(std::string_view countryShortName);

    // The flag of an ISO code: the picture named by the code in lower case.
    static std::string FlagUrl(std::string_view countryShortName);

    // The open screen, or null.
    GetVerifyCodeUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    // Asks the server for a code to this number (already checked by the screen) and shows the
    // wait spinner.
    void SendVerifyCode(const std::string& number);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void AddServerListener() override;
    void OnInit() override {}
    void OnDispose() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void RefreshUI(const QuorelCore::Payload& arg);
    void OnS2CXXXResp(const QuorelCore::BaseS2CJsonProto& message);
};

}  // namespace ProjectApp
