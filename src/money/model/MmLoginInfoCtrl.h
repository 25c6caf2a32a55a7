#pragma once

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// Filed with the module registry under its class name; its listeners and phases come with
// the money module.
class MmLoginInfoCtrl : public QuorelCore::BaseCtrl {
  protected:
    void OnInit() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
