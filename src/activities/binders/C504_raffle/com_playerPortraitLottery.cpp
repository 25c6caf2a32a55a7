/*
 * Creates the last winner's component and binds its controller, two loaders and name text on
 * construction.
 */
#include "activities/binders/C504_raffle/com_playerPortraitLottery.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::C504_raffle {

std::unique_ptr<com_playerPortraitLottery> com_playerPortraitLottery::CreateInstance() {
    return Toolkit::CreateAs<com_playerPortraitLottery>("C504_raffle", "com_playerPortraitLottery");
}

void com_playerPortraitLottery::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // These numbers follow the table order: an entry inserted before gld_flag would move gld_flag
    // from 2 to 3 and text_playerID from 3 to 4.
    cont_haveWinner = bind.ControllerAt(0);
    gld_playerPortrait = bind.ChildAt<Toolkit::Loader>(1);
    gld_flag = bind.ChildAt<Toolkit::Loader>(2);
    text_playerID = bind.ChildAt<Toolkit::TextField>(3);
}

}  // namespace UI::C504_raffle
