#pragma once

#include <memory>

#include "core/bus/Payload.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class CountryListDialogUI;

// The country list's controller: it opens and closes the list on its messages.
class CountryListDialogUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open screen, or null.
    CountryListDialogUI* ui() const;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
