#pragma once

#include "core/module/BaseModel.h"

namespace ProjectApp {

// The profile keeps no state of its own: it reads the login and user info where they live.
class ProfileModel : public QuorelCore::BaseModel {
  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
