/*
 * Binds the loading screen and its progress bar; both are needed before a com_loading is created.
 */
#include "shell/ui/CS608_loading/CS608_loadingBinder.h"

#include "shell/ui/CS608_loading/com_loading.h"
#include "shell/ui/CS608_loading/pb_bar.h"
#include "toolkit/ObjectFactory.h"

namespace UI::CS608_loading {

void CS608_loadingBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_loading>();
    Toolkit::ObjectFactory::Bind<pb_bar>();
}

}  // namespace UI::CS608_loading
