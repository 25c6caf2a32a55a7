#pragma once

#include <string>

namespace QuorelCore {

// The signed-in user, as the login reply names them.
struct UserInfo {
    std::string userId;
};

}  // namespace QuorelCore
