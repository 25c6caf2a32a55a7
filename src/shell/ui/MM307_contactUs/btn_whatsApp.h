#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM307_contactUs {

// The page constants of the package's btn_whatsApp; the component itself has no class.
class btn_whatsApp : public Toolkit::ButtonPages {};

}  // namespace UI::MM307_contactUs
