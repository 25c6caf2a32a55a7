#pragma once

#include "money/screens/GPCardExchangeUI.h"

namespace ProjectApp {

// The total its controller makes: takes its children from the package binding.
class GPCardExchangeUIRealize : public GPCardExchangeUI {
  public:
    using GPCardExchangeUI::GPCardExchangeUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp
