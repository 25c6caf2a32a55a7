/*
 * Ties eight component classes of the package to the object factory, which has to happen before
 * the first CreateInstance of any of them.
 */
#include "net/ui/CS612_amazon_sns/CS612_amazon_snsBinder.h"

#include "net/ui/CS612_amazon_sns/btn_privacy.h"
#include "net/ui/CS612_amazon_sns/btn_send_sms.h"
#include "net/ui/CS612_amazon_sns/btn_terms.h"
#include "net/ui/CS612_amazon_sns/com_country_item.h"
#include "net/ui/CS612_amazon_sns/com_get_verify_code.h"
#include "net/ui/CS612_amazon_sns/com_list_dialog.h"
#include "net/ui/CS612_amazon_sns/com_verify_code.h"
#include "net/ui/CS612_amazon_sns/com_verify_code_2.h"
#include "toolkit/ObjectFactory.h"

namespace UI::CS612_amazon_sns {

void CS612_amazon_snsBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<btn_terms>();
    Toolkit::ObjectFactory::Bind<btn_privacy>();
    // This form holds a btn_send_sms, which is bound four lines further down. The whole of BindAll
    // must therefore finish before a form is built; stopping partway would leave a nested class
    // unregistered.
    Toolkit::ObjectFactory::Bind<com_get_verify_code>();
    Toolkit::ObjectFactory::Bind<com_verify_code>();
    Toolkit::ObjectFactory::Bind<com_list_dialog>();
    Toolkit::ObjectFactory::Bind<com_country_item>();
    Toolkit::ObjectFactory::Bind<btn_send_sms>();
    Toolkit::ObjectFactory::Bind<com_verify_code_2>();
}

}  // namespace UI::CS612_amazon_sns
