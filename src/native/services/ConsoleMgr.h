#pragma once

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// The error-log capture that turns error and exception lines into native error reports; the
// capture comes with the native error reports.
class ConsoleMgr : public BaseMgr<ConsoleMgr> {};

}  // namespace QuorelCore
