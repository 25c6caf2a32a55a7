#pragma once

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// Saves a screenshot to a file; nothing in the game takes one. It has no phase work of its own.
// Main thread only.
class ScreenshotMgr : public BaseComponentMgr<ScreenshotMgr> {};

}  // namespace QuorelCore
