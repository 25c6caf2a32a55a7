#pragma once

#include "activities/invite/InviteUI.h"

namespace ProjectApp {

// The invitation screen its controller makes: fetches the package's children into the screen
// and puts the reward numbers into their texts.
class InviteUIRealize : public InviteUI {
  public:
    using InviteUI::InviteUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp
