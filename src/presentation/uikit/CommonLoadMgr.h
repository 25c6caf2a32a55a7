#pragma once

#include <string>
#include <string_view>

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// Finds pictures of the two common screen packages by item name, for screens that show them by
// address.
class CommonLoadMgr : public BaseMgr<CommonLoadMgr> {
  public:
    static constexpr std::string_view CommonModulePackage = "A001_commonModule";
    static constexpr std::string_view CommonPackage = "A000_common";

    // The item's address in the common module package, else in the common package; empty when
    // neither has it.
    static std::string LoadGameUiKitUrl(std::string_view itemName);
    // The flag of a country code ("nation_" + the code in lower case), else the default flag.
    static std::string GetFlag(std::string_view countryCode);
};

}  // namespace QuorelCore
