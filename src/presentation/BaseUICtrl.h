#pragma once

#include "core/module/BaseCtrl.h"

namespace QuorelCore {

// Base of every screen controller, one per screen: a controller, enabled at construction, that
// the module registry files apart from the plain controllers and drives after them. Opening and
// closing its screen on its two bus messages comes with the screen manager.
class BaseUICtrl : public BaseCtrl {};

}  // namespace QuorelCore
