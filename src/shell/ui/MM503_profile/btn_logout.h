#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM503_profile {

// The page constants of the package's btn_logout; the component itself has no class.
class btn_logout : public Toolkit::ButtonPages {};

}  // namespace UI::MM503_profile
