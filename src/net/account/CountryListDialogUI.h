#pragma once

#include <map>
#include <memory>
#include <vector>

#include "net/account/CountryPhoneBean.h"
#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class List;
class Object;
}  // namespace Toolkit

namespace ProjectApp {

class CountryItemGCtrl;
class CountryListDialogUICtrl;

// The country list ("com_list_dialog" of "CS612_amazon_sns") over the phone-number screen, masked,
// closed by a tap on the mask: a virtual list of every row of the calling-code table, scrolled to
// the selected country's code.
class CountryListDialogUI : public QuorelCore::BaseUI {
  public:
    // The height of a row and its gap in the list.
    static constexpr float RowPitch = 50;

    explicit CountryListDialogUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~CountryListDialogUI() override;

    CountryListDialogUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::List* list = nullptr;
    // One row controller per list item object, made on its first use.
    std::map<Toolkit::Object*, std::unique_ptr<CountryItemGCtrl>> items;

    // The index of the first row with the selected country's code, or 0.
    static int SelectedRowIndex(const std::vector<CountryPhoneBean>& rows);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;

  private:
    void RenderListItem(int index, Toolkit::Object& item);

    std::vector<CountryPhoneBean> rows;
};

}  // namespace ProjectApp
