/*
 * Registers the card package's four component classes with the object factory, which their
 * CreateInstance methods depend on.
 */
#include "money/binders/CS611_googleplayCardBinder.h"

#include "money/binders/CS611_googleplayCard/com_googleNumber.h"
#include "money/binders/CS611_googleplayCard/com_gpCardCongratulations.h"
#include "money/binders/CS611_googleplayCard/com_gpCardExchange.h"
#include "money/binders/CS611_googleplayCard/com_lightyellow.h"
#include "toolkit/ObjectFactory.h"

namespace UI::CS611_googleplayCard {

void CS611_googleplayCardBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_gpCardCongratulations>();
    Toolkit::ObjectFactory::Bind<com_gpCardExchange>();
    // com_gpCardExchange holds its plate as this class, so the plate has to be registered before
    // such a screen is created.
    Toolkit::ObjectFactory::Bind<com_googleNumber>();
    Toolkit::ObjectFactory::Bind<com_lightyellow>();
}

}  // namespace UI::CS611_googleplayCard
