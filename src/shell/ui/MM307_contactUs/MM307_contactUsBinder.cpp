/*
 * Registers the contact window, the package's one class the factory has to know.
 */
#include "shell/ui/MM307_contactUs/MM307_contactUsBinder.h"

#include "shell/ui/MM307_contactUs/com_contactUs.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM307_contactUs {

void MM307_contactUsBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_contactUs>();
}

}  // namespace UI::MM307_contactUs
