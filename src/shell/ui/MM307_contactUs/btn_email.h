#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM307_contactUs {

// The page constants of the package's btn_email; the component itself has no class.
class btn_email : public Toolkit::ButtonPages {};

}  // namespace UI::MM307_contactUs
