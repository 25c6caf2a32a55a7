/*
 * Registers the package's single class, which com_rewardAni::CreateInstance needs before it can
 * succeed.
 */
#include "activities/binders/MM202_rewardAniBinder.h"

#include "activities/binders/MM202_rewardAni/com_rewardAni.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM202_rewardAni {

void MM202_rewardAniBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_rewardAni>();
}

}  // namespace UI::MM202_rewardAni
