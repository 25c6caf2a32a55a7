#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/profiling/CustomSampler.h"

namespace QuorelCore {

// Thin wrappers over the engine's profiler markers, for developers. The sample markers take no
// effect in a release build. Main thread only.
class ProfilerSampler {
  public:
    static inline bool IsUseProfilerSampler = true;

    // Runs the action inside a marker of that name; the marker ends also when the action throws,
    // and the exception goes on.
    static void Atuo(std::string_view name, const std::function<void()>& action);
    // A custom sampler of that name while samplers are in use, else null.
    static std::shared_ptr<Engine::CustomSampler> GetCustom(std::string_view name);
    static std::shared_ptr<Engine::CustomSampler> BeginCustom(std::string_view name,
                                                              const void* object);
    static void EndCustom(const std::shared_ptr<Engine::CustomSampler>& sampler);
    static void BeginSample(std::string_view name);
    static void EndSample();
};

}  // namespace QuorelCore
