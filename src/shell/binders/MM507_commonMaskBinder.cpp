/*
 * Registers the btn_mask class with the toolkit's object factory, the package's single binding
 * here.
 */
#include "shell/binders/MM507_commonMaskBinder.h"

#include "shell/binders/MM507_commonMask/btn_mask.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM507_commonMask {

void MM507_commonMaskBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<btn_mask>();
}

}  // namespace UI::MM507_commonMask
