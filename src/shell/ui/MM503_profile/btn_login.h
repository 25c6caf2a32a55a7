#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM503_profile {

// The page constants of the package's btn_login; the component itself has no class.
class btn_login : public Toolkit::ButtonPages {};

}  // namespace UI::MM503_profile
