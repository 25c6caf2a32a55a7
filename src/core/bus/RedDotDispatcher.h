#pragma once

#include "core/mgr/Singleton.h"

namespace QuorelCore {

// The badge bus. Main thread only.
class RedDotDispatcher : public Singleton<RedDotDispatcher> {
  public:
    // Forgets every badge listener; the badge records stay. Badge listeners arrive with the
    // badge records, so there is none to forget yet.
    void Clear() {}
};

}  // namespace QuorelCore
