/*
 * Binds this package's one component class to the object factory, ahead of any CreateInstance call
 * for it.
 */
#include "presentation/ui/MM201_consumeCoinAni/MM201_consumeCoinAniBinder.h"

#include "presentation/ui/MM201_consumeCoinAni/text_consumeCoin.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM201_consumeCoinAni {

void MM201_consumeCoinAniBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<text_consumeCoin>();
}

}  // namespace UI::MM201_consumeCoinAni
