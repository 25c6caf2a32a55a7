#pragma once

#include "presentation/windows/CommonCongratulationUI.h"

namespace ProjectApp {

// The reward window its controller makes: binds the picture, the reward line, the title, the
// buttons and the opening from the component.
class CommonCongratulationUIRealize : public CommonCongratulationUI {
  public:
    using CommonCongratulationUI::CommonCongratulationUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp
