#include "money/binders/MM511_PaypalByTimerBinder.h"

#include "money/binders/MM511_PaypalByTimer/btn_enterInput.h"
#include "money/binders/MM511_PaypalByTimer/btn_payple.h"
#include "money/binders/MM511_PaypalByTimer/com_emailDesc.h"
#include "money/binders/MM511_PaypalByTimer/com_paypal.h"
#include "money/binders/MM511_PaypalByTimer/com_paypalByTimer.h"
#include "money/binders/MM511_PaypalByTimer/com_paypalinputEmail.h"
#include "money/binders/MM511_PaypalByTimer/com_paypleRedeem.h"
#include "money/binders/MM511_PaypalByTimer/video_Slider.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM511_PaypalByTimer {

void MM511_PaypalByTimerBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_paypal>();
    Toolkit::ObjectFactory::Bind<btn_payple>();
    Toolkit::ObjectFactory::Bind<com_paypalByTimer>();
    Toolkit::ObjectFactory::Bind<btn_enterInput>();
    Toolkit::ObjectFactory::Bind<com_paypalinputEmail>();
    Toolkit::ObjectFactory::Bind<com_emailDesc>();
    Toolkit::ObjectFactory::Bind<com_paypleRedeem>();
    Toolkit::ObjectFactory::Bind<video_Slider>();
}

}  // namespace UI::MM511_PaypalByTimer
