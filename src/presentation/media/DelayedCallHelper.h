#pragma once

namespace QuorelCore {

// The set-up of the delayed-call scheduler. The platform has no scheduler yet; Init only records
// that the set-up ran. Main thread only.
class DelayedCallHelper {
  public:
    static void Init() { isInit = true; }
    static bool IsInit() { return isInit; }

  private:
    static inline bool isInit = false;
};

}  // namespace QuorelCore
