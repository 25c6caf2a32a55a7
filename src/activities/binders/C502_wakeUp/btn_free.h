#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::C502_wakeUp {

// The page constants of the package's btn_free; the component itself has no class.
class btn_free : public Toolkit::ButtonPages {};

}  // namespace UI::C502_wakeUp
