#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "core/timer/HeavyTimer.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerMgr.h"
#include "core/timer/TimerTimeType.h"
#include "engine/scene/Ref.h"

namespace QuorelCore {

// Nine shared timer components (three kinds on three time bases), each made
// through TimerMgr on first use under the owner name Owner::name, and made
// again after it has been destroyed. Each Owner keeps a set of its own.
// Null once the application has quit (TimerMgr then gives none).
template <class Owner>
class TimerSet {
  public:
    static SimpleTimer* Simple() { return Get(s_simple, TimerTimeType::Time); }
    static Timer* General() { return Get(s_general, TimerTimeType::Time); }
    static HeavyTimer* Heavy() { return Get(s_heavy, TimerTimeType::Time); }
    static SimpleTimer* UnscaleSimple() { return Get(s_simple, TimerTimeType::UnscaledTime); }
    static Timer* UnscaleGeneral() { return Get(s_general, TimerTimeType::UnscaledTime); }
    static HeavyTimer* UnscaleHeavy() { return Get(s_heavy, TimerTimeType::UnscaledTime); }
    static SimpleTimer* RealSimple() { return Get(s_simple, TimerTimeType::RealtimeSinceStartup); }
    static Timer* RealGeneral() { return Get(s_general, TimerTimeType::RealtimeSinceStartup); }
    static HeavyTimer* RealHeavy() { return Get(s_heavy, TimerTimeType::RealtimeSinceStartup); }

  private:
    template <class T>
    using Cache = std::array<Engine::Ref<T>, 3>;

    template <class T>
    static T* Get(Cache<T>& cache, TimerTimeType type) {
        Engine::Ref<T>& slot = cache[static_cast<std::size_t>(type)];
        T* timer = slot.Get();
        // One asked to go is as good as gone: whatever is added to it now
        // would be lost at the end of the frame.
        if (timer == nullptr || timer->IsDestroying()) {
            timer = Create<T>(type);
            slot = timer;
        }
        return timer;
    }

    template <class T>
    static T* Create(TimerTimeType type) {
        TimerMgr* mgr = TimerMgr::Instance();
        if (mgr == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, SimpleTimer>) {
            return mgr->CreateSimpleTimer(Owner::name, type);
        } else if constexpr (std::is_same_v<T, Timer>) {
            return mgr->CreateTimer(Owner::name, type);
        } else {
            return mgr->CreateHeavyTimer(Owner::name, type);
        }
    }

    static inline Cache<SimpleTimer> s_simple;
    static inline Cache<Timer> s_general;
    static inline Cache<HeavyTimer> s_heavy;
};

}  // namespace QuorelCore
