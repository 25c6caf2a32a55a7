#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM501_invite {

// The page constants of the package's btn_contactUs; the component itself has no class.
class btn_contactUs : public Toolkit::ButtonPages {};

}  // namespace UI::MM501_invite
