#pragma once

#include <memory>

#include "core/module/BaseModel.h"
#include "net/protocol/S2C_reg_login_data.h"

namespace ProjectApp {

// The data of the last login reply; the login controller fills it. Absent
// until the first successful login.
class LoginModel : public QuorelCore::BaseModel {
  public:
    std::shared_ptr<Protocol::S2C_reg_login_data> loginData;

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
