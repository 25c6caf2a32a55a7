/*
 * Registers the profile package's windows, buttons and list item classes with the object factory,
 * so that components of the package can be built as these classes.
 */
#include "shell/ui/MM503_profile/MM503_profileBinder.h"

#include "shell/ui/MM503_profile/btn_balance.h"
#include "shell/ui/MM503_profile/btn_contantUs.h"
#include "shell/ui/MM503_profile/btn_email.h"
#include "shell/ui/MM503_profile/btn_gifts.h"
#include "shell/ui/MM503_profile/btn_inviteCode.h"
#include "shell/ui/MM503_profile/btn_nickName.h"
#include "shell/ui/MM503_profile/btn_onOff.h"
#include "shell/ui/MM503_profile/btn_paypal.h"
#include "shell/ui/MM503_profile/btn_phone.h"
#include "shell/ui/MM503_profile/btn_setting.h"
#include "shell/ui/MM503_profile/com_balance.h"
#include "shell/ui/MM503_profile/com_balanceItem.h"
#include "shell/ui/MM503_profile/com_profile.h"
#include "shell/ui/MM503_profile/com_setting.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM503_profile {

void MM503_profileBinder::BindAll() {
    // The sequence does not follow the includes above, so a class added there still needs its own
    // Bind line here.
    Toolkit::ObjectFactory::Bind<com_setting>();
    Toolkit::ObjectFactory::Bind<btn_onOff>();
    Toolkit::ObjectFactory::Bind<com_profile>();
    Toolkit::ObjectFactory::Bind<btn_inviteCode>();
    Toolkit::ObjectFactory::Bind<btn_nickName>();
    Toolkit::ObjectFactory::Bind<btn_phone>();
    Toolkit::ObjectFactory::Bind<btn_balance>();
    Toolkit::ObjectFactory::Bind<btn_gifts>();
    Toolkit::ObjectFactory::Bind<btn_contantUs>();
    Toolkit::ObjectFactory::Bind<btn_setting>();
    Toolkit::ObjectFactory::Bind<com_balance>();
    // Registered separately from com_balance, since each Bind call covers just the class it names.
    Toolkit::ObjectFactory::Bind<com_balanceItem>();
    // Within this namespace the name means the profile package's btn_email, not the class of the
    // same name in MM307_contactUs.
    Toolkit::ObjectFactory::Bind<btn_email>();
    Toolkit::ObjectFactory::Bind<btn_paypal>();
}

}  // namespace UI::MM503_profile
