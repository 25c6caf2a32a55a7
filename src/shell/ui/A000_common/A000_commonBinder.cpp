/*
 * Binds the package's three component classes, which must happen before their CreateInstance is
 * called.
 */
#include "shell/ui/A000_common/A000_commonBinder.h"

#include "shell/ui/A000_common/btn_coin.h"
#include "shell/ui/A000_common/btn_mask.h"
#include "shell/ui/A000_common/com_coin.h"
#include "toolkit/ObjectFactory.h"

namespace UI::A000_common {

void A000_commonBinder::BindAll() {
    // Addresses set the order, not names: 8igg1, kft3b, mc830.
    Toolkit::ObjectFactory::Bind<btn_mask>();
    Toolkit::ObjectFactory::Bind<btn_coin>();
    Toolkit::ObjectFactory::Bind<com_coin>();
}

}  // namespace UI::A000_common
