/*
 * Binds the package's three button classes with the object factory, so that CreateInstance can
 * then build each of them as its own class.
 */
#include "shell/ui/A001_commonModule/A001_commonModuleBinder.h"

#include "shell/ui/A001_commonModule/btn_large.h"
#include "shell/ui/A001_commonModule/btn_mid.h"
#include "shell/ui/A001_commonModule/btn_mid2.h"
#include "toolkit/ObjectFactory.h"

namespace UI::A001_commonModule {

void A001_commonModuleBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<btn_large>();
    Toolkit::ObjectFactory::Bind<btn_mid>();
    Toolkit::ObjectFactory::Bind<btn_mid2>();
}

}  // namespace UI::A001_commonModule
