/*
 * Registers the five invitation classes, covering the screen and the parts nested in it. The last
 * three calls follow their addresses, ending in c03, c04 and c05, so com_inviteError comes after
 * the com_invitedReward that holds it.
 */
#include "activities/binders/MM501_inviteBinder.h"

#include "activities/binders/MM501_invite/com_invite.h"
#include "activities/binders/MM501_invite/com_inviteCode.h"
#include "activities/binders/MM501_invite/com_inviteError.h"
#include "activities/binders/MM501_invite/com_inviteLink.h"
#include "activities/binders/MM501_invite/com_invitedReward.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM501_invite {

void MM501_inviteBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_invite>();
    Toolkit::ObjectFactory::Bind<com_inviteCode>();
    Toolkit::ObjectFactory::Bind<com_inviteLink>();
    Toolkit::ObjectFactory::Bind<com_invitedReward>();
    Toolkit::ObjectFactory::Bind<com_inviteError>();
}

}  // namespace UI::MM501_invite
