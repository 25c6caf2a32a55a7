/*
 * Creates the reward component through the toolkit and fills its member pointers in the
 * construction hook. The numbers given to the binder are positions in kBoundMembers.
 */
#include "activities/binders/MM202_rewardAni/com_rewardAni.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::MM202_rewardAni {

std::unique_ptr<com_rewardAni> com_rewardAni::CreateInstance() {
    return Toolkit::CreateAs<com_rewardAni>("MM202_rewardAni", "com_rewardAni");
}

void com_rewardAni::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    gld_reward1 = bind.ChildAt<Toolkit::Loader>(0);
    gld_reward2 = bind.ChildAt<Toolkit::Loader>(1);
    gld_reward3 = bind.ChildAt<Toolkit::Loader>(2);
    gld_reward4 = bind.ChildAt<Toolkit::Loader>(3);
    gld_reward5 = bind.ChildAt<Toolkit::Loader>(4);
    gld_reward6 = bind.ChildAt<Toolkit::Loader>(5);
    gld_reward7 = bind.ChildAt<Toolkit::Loader>(6);
    // The timeline is entry 7 of the table, after the seven loaders, while the entry itself holds
    // index 0.
    tra_rewardAni = bind.TransitionAt(7);
}

}  // namespace UI::MM202_rewardAni
