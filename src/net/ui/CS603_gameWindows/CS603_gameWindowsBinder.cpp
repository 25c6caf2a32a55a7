/*
 * Ties six component classes of the package to the object factory in one pass, which has to happen
 * before the first CreateInstance of any of them.
 */
#include "net/ui/CS603_gameWindows/CS603_gameWindowsBinder.h"

#include "net/ui/CS603_gameWindows/btn_retry.h"
#include "net/ui/CS603_gameWindows/com_gameLoading.h"
#include "net/ui/CS603_gameWindows/com_gameUpdate.h"
#include "net/ui/CS603_gameWindows/com_login.h"
#include "net/ui/CS603_gameWindows/com_retry.h"
#include "net/ui/CS603_gameWindows/com_waterMask.h"
#include "toolkit/ObjectFactory.h"

namespace UI::CS603_gameWindows {

void CS603_gameWindowsBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_gameLoading>();
    Toolkit::ObjectFactory::Bind<com_login>();
    Toolkit::ObjectFactory::Bind<com_retry>();
    // com_retry types one of its children as btn_retry, so both bindings need to be in place
    // before a com_retry is built.
    Toolkit::ObjectFactory::Bind<btn_retry>();
    Toolkit::ObjectFactory::Bind<com_gameUpdate>();
    Toolkit::ObjectFactory::Bind<com_waterMask>();
}

}  // namespace UI::CS603_gameWindows
