/*
 * Registers btn_mask with the object factory; this must run before btn_mask::CreateInstance, which
 * otherwise fails its cast.
 */
#include "presentation/ui/MM507_commonMask/MM507_commonMaskBinder.h"

#include "presentation/ui/MM507_commonMask/btn_mask.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM507_commonMask {

void MM507_commonMaskBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<btn_mask>();
}

}  // namespace UI::MM507_commonMask
