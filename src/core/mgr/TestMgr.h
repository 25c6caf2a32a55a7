#pragma once

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// An empty component manager.
class TestMgr : public BaseComponentMgr<TestMgr> {};

}  // namespace QuorelCore
