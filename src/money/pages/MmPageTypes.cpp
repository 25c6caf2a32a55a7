/*
 * Enters ten component classes in the component registry under string names, in one call that has
 * to run before a template naming one of them is built.
 */
#include "money/pages/MmPageTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "money/pages/GiftBalanceItemTemplate.h"
#include "money/pages/GiftBalanceTemplate.h"
#include "money/pages/GiftCardButton.h"
#include "money/pages/GiftCardRedeemTemplate.h"
#include "money/pages/GiftCardRewardTemplate.h"
#include "money/pages/GiftItemTemplate.h"
#include "money/pages/NationListItemTemplate.h"
#include "money/pages/RedeemInputEmailTemplate.h"
#include "money/pages/RedeemSuccessTemplate.h"
#include "money/pages/RedeemTemplate.h"

namespace ProjectApp {

void MmPageTypes::Register() {
    using Engine::ComponentRegistry;
    // Templates find a class by the string, not by the C++ type, so changing a string here breaks
    // the templates that use it. Row classes such as GiftItemTemplate stand beside the pages
    // because they are components of their own. A new page or row needs its include above and a
    // line here.
    ComponentRegistry::Register<RedeemTemplate>("RedeemTemplate");
    ComponentRegistry::Register<NationListItemTemplate>("NationListItemTemplate");
    ComponentRegistry::Register<GiftItemTemplate>("GiftItemTemplate");
    ComponentRegistry::Register<RedeemInputEmailTemplate>("RedeemInputEmailTemplate");
    ComponentRegistry::Register<RedeemSuccessTemplate>("RedeemSuccessTemplate");
    ComponentRegistry::Register<GiftBalanceTemplate>("GiftBalanceTemplate");
    ComponentRegistry::Register<GiftBalanceItemTemplate>("GiftBalanceItemTemplate");
    ComponentRegistry::Register<GiftCardButton>("GiftCardButton");
    ComponentRegistry::Register<GiftCardRedeemTemplate>("GiftCardRedeemTemplate");
    ComponentRegistry::Register<GiftCardRewardTemplate>("GiftCardRewardTemplate");
}

}  // namespace ProjectApp
