#pragma once

namespace QuorelCore {

// Files the template pages' shared parts under their class names ("BackToolbar",
// "CoinSlotButton") for object templates.
struct PageTypes {
    static void Register();
};

}  // namespace QuorelCore
