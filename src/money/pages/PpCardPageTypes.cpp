/*
 * Fills the component registry with the money pages' component classes, each under a text key.
 * Register hands pairs of type and key to Add, which passes on only the keys the registry does not
 * hold yet. A repeated call therefore registers nothing twice.
 */
#include "money/pages/PpCardPageTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "money/pages/GamePpCardButton.h"
#include "money/pages/GiftsSwitchComponent.h"
#include "money/pages/MainPpPropButton.h"
#include "money/pages/MainPpRedeemEntryButton.h"
#include "money/pages/PrivacyNoticeTemplate.h"
#include "money/pages/ppcard/PpCardBalanceItemTemplate.h"
#include "money/pages/ppcard/PpCardBalanceTemplate.h"
#include "money/pages/ppcard/PpCardConfirmInfoTemplate.h"
#include "money/pages/ppcard/PpCardRedeemItemTemplate.h"
#include "money/pages/ppcard/PpCardRedeemSuccessTemplate.h"
#include "money/pages/ppcard/PpCardRedeemTemplate.h"
#include "money/pages/ppcard/PpCardRedeemWaitTemplate.h"
#include "money/pages/ppcard/PpCardTaskItemTemplate.h"
#include "money/pages/ppcard/PpCardTaskTemplate.h"
#include "money/pages/ppcard/PpCardTipsItemTemplate.h"
#include "money/pages/ppcard/PpCardTipsTemplate.h"

namespace Mm::Scripts::UI {

namespace {

// The first registration of a key wins: if the key is already taken, even by another class, T is
// left out without a message. T has to be written at the call because no argument reveals it.
template <class T>
void Add(const char* name) {
    if (!Engine::ComponentRegistry::Has(name)) {
        Engine::ComponentRegistry::Register<T>(name);
    }
}

}  // namespace

void PpCardPageTypes::Register() {
    using namespace PpCard;
    // Type and key are tied only by standing together in these calls. Renaming a class leaves its
    // key as it was, while changing a key cuts off the templates that still use the old one.
    Add<GiftsSwitchComponent>("GiftsSwitchComponent");
    // Namespaces are not part of the key, so two classes with the same short name would compete
    // for one entry.
    Add<Game::GamePpCardButton>("GamePpCardButton");
    Add<GamePlay::Main::MainPpRedeemEntryButton>("MainPpRedeemEntryButton");
    Add<GamePlay::Main::MainPpPropButton>("MainPpPropButton");
    Add<Others::PrivacyNoticeTemplate>("PrivacyNoticeTemplate");
    Add<PpCardRedeemTemplate>("PpCardRedeemTemplate");
    Add<PpCardRedeemItemTemplate>("PpCardRedeemItemTemplate");
    Add<PpCardTaskTemplate>("PpCardTaskTemplate");
    Add<PpCardTaskItemTemplate>("PpCardTaskItemTemplate");
    Add<PpCardTipsTemplate>("PpCardTipsTemplate");
    Add<PpCardTipsItemTemplate>("PpCardTipsItemTemplate");
    Add<PpCardConfirmInfoTemplate>("PpCardConfirmInfoTemplate");
    Add<PpCardBalanceTemplate>("PpCardBalanceTemplate");
    Add<PpCardBalanceItemTemplate>("PpCardBalanceItemTemplate");
    Add<PpCardRedeemSuccessTemplate>("PpCardRedeemSuccessTemplate");
    Add<PpCardRedeemWaitTemplate>("PpCardRedeemWaitTemplate");
}

}  // namespace Mm::Scripts::UI
