#pragma once

#include "net/account/CountryPhoneBean.h"
#include "net/ui/CS612_amazon_sns/com_country_item.h"
#include "presentation/screens/GCtrl.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

// One row of the country list: the country's name and calling code, its flag, and a tap that
// puts the country into the phone-number screen and closes the list.
class CountryItemGCtrl : public QuorelCore::GCtrl<UI::CS612_amazon_sns::com_country_item> {
  public:
    explicit CountryItemGCtrl(Toolkit::Object* component) : GCtrl(component) {}

    CountryPhoneBean info;

    void InitUI() override;
    void SetData(const QuorelCore::Payload& data) override;
    void OnFreshView() override;
    void OnClickItem();

  private:
    void OnTap(Toolkit::EventContext& context);
};

}  // namespace ProjectApp
