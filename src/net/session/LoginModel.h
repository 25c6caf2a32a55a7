#pragma once

#include <cstdint>
#include <memory>

#include "core/module/BaseModel.h"
#include "net/protocol/S2C_reg_login_data.h"

namespace ProjectApp {

// The last login reply and what is derived from it; the login controller fills every field after
// each successful login. Absent until the first one.
class LoginModel : public QuorelCore::BaseModel {
  public:
    std::shared_ptr<Protocol::S2C_reg_login_data> loginData;
    // The local clock in whole seconds when that reply was taken in.
    int64_t launchAppTime = 0;
    // Both the login days and the login count are 1.
    bool isNewUser = false;
    int32_t loginDays = 0;
    int32_t loginCount = 0;

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
