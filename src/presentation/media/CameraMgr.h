#pragma once

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// The main camera and the screen toolkit's camera, and the conversions between their spaces;
// they come with the engine's cameras. Main thread only.
class CameraMgr : public BaseMgr<CameraMgr> {};

}  // namespace QuorelCore
