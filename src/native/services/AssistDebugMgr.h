#pragma once

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// The debug assist tools (profiler, console), switched by the debug flags of AppConst; the tools
// come with the debug overlays. Main thread only.
class AssistDebugMgr : public BaseComponentMgr<AssistDebugMgr> {};

}  // namespace QuorelCore
