#pragma once

#include "core/module/BaseModel.h"

namespace ProjectApp {

// The player's answer to the network-error screen, kept for this run only: whether to be asked
// again, and whether the last choice was to log in again now (strong) or to carry on without the
// server (weak).
class NetworkErrorModel : public QuorelCore::BaseModel {
  public:
    bool isNoLongerPrompt = false;
    bool isStrongConnect = true;

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
