#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::G001_topBar {

// The page constants of the package's btn_brush; the component itself has no class.
class btn_brush : public Toolkit::ButtonPages {};

}  // namespace UI::G001_topBar
