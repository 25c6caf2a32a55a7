#pragma once

#include "presentation/windows/TipsUI.h"

namespace ProjectApp {

// The tip its controller makes: binds the text, the icon pages and the rise from the tip's body.
class TipsUIRealize : public TipsUI {
  public:
    using TipsUI::TipsUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp
