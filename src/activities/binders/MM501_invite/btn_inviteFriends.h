#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM501_invite {

// The page constants of the package's btn_inviteFriends; the component itself has no class.
class btn_inviteFriends : public Toolkit::ButtonPages {};

}  // namespace UI::MM501_invite
