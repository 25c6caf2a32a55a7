/*
 * Binds this package's two component classes to the toolkit's object factory, and has to run
 * before either class's CreateInstance.
 */
#include "presentation/ui/C505_tips/C505_tipsBinder.h"

#include "presentation/ui/C505_tips/com_tipContent.h"
#include "presentation/ui/C505_tips/com_tips.h"
#include "toolkit/ObjectFactory.h"

namespace UI::C505_tips {

void C505_tipsBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_tipContent>();
    Toolkit::ObjectFactory::Bind<com_tips>();
}

}  // namespace UI::C505_tips
