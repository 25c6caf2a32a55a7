#include "money/roads/PPCardCtrl.h"

#include "money/model/MmGlobalCtrl.h"

namespace ProjectApp {

int32_t PPCardCtrl::ActiveDays() {
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    return global != nullptr ? global->LoginDays() : 0;
}

}  // namespace ProjectApp
