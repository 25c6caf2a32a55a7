#pragma once

#include "activities/ticker/BroadcastUI.h"

namespace ProjectApp {

// The ticker its controller makes: caches the two lines and the transitions of the strip.
class BroadcastUIRealize : public BroadcastUI {
  public:
    using BroadcastUI::BroadcastUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp
