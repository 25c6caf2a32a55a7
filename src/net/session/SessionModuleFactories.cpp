/*
 * Hands out a new LoginModel owned by the caller, with no login data yet.
 */
#include "net/session/SessionModuleFactories.h"

#include "net/session/LoginModel.h"

namespace ProjectApp {

std::unique_ptr<QuorelCore::BaseModel> MakeLoginModel() {
    return std::make_unique<LoginModel>();
}

}  // namespace ProjectApp
