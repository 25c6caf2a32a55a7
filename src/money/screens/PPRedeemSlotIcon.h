#pragma once

#include <string>
#include <string_view>

namespace Toolkit {
class Loader;
}  // namespace Toolkit

namespace ProjectApp {

// The picture of a friend slot: the friend's own when it is a web address, else the package's
// friend icon.
struct PPRedeemSlotIcon {
    static constexpr std::string_view DefaultIcon = "ui://CS613_pp_redeem/icon_friendnumber";

    static void Show(Toolkit::Loader* loader, const std::string& icon);
};

}  // namespace ProjectApp
