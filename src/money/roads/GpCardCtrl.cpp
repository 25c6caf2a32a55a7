#include "money/roads/GpCardCtrl.h"

#include "money/model/MmGlobalCtrl.h"
#include "net/protocol/S2C_info.h"

namespace ProjectApp {

double GpCardCtrl::CurReward() {
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    const Protocol::Basic* basic = global != nullptr ? global->basic() : nullptr;
    return basic != nullptr && basic->SPEC_COIN ? static_cast<double>(basic->SPEC_COIN->PP) : 0.0;
}

}  // namespace ProjectApp
