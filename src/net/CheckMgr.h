#pragma once

#include <string_view>

#include "core/mgr/BaseMgr.h"

namespace ProjectApp {

// The entry checks of the account screens' text fields.
class CheckMgr : public QuorelCore::BaseMgr<CheckMgr> {
  public:
    // Not empty once spaces are trimmed, and no "@" (digits are not checked).
    static bool CheckPhone(std::string_view text);
    // An e-mail address form, ignoring case.
    static bool IsEmail(std::string_view text);
};

}  // namespace ProjectApp
