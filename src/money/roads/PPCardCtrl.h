#pragma once

#include <cstdint>

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// Filed with the module registry under its class name; so far the active days the PP cards'
// conditions count. Its listeners and phases come with the money module.
class PPCardCtrl : public QuorelCore::BaseCtrl {
  public:
    // The login days of the last login reply; 0 before one.
    static int32_t ActiveDays();

  protected:
    void OnInit() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
