/*
 * Wraps the engine's markers in two ways: Atuo ties a marker to a scope, while BeginSample and
 * EndSample are paired by the caller and depend on the build. Custom samplers depend on
 * IsUseProfilerSampler instead.
 */
#include "native/services/ProfilerSampler.h"

#include "engine/profiling/Profiler.h"

namespace QuorelCore {

namespace {

// Ends the marker however the scope is left.
struct MarkerScope {
    explicit MarkerScope(std::string_view name) { Engine::Profiler::BeginSample(name); }
    ~MarkerScope() { Engine::Profiler::EndSample(); }
    // A copy would end the same marker a second time, so copying is ruled out.
    MarkerScope(const MarkerScope&) = delete;
    MarkerScope& operator=(const MarkerScope&) = delete;
};

#ifdef NDEBUG
constexpr bool kReleaseBuild = true;
#else
constexpr bool kReleaseBuild = false;
#endif

}  // namespace

void ProfilerSampler::Atuo(std::string_view name, const std::function<void()>& action) {
    const MarkerScope scope(name);
    // Calling an empty std::function throws bad_function_call; here it just leaves an empty
    // marker.
    if (action) {
        action();
    }
}

std::shared_ptr<Engine::CustomSampler> ProfilerSampler::GetCustom(std::string_view name) {
    return IsUseProfilerSampler ? Engine::CustomSampler::Create(name) : nullptr;
}

std::shared_ptr<Engine::CustomSampler> ProfilerSampler::BeginCustom(std::string_view name,
                                                                    const void* /*object*/) {
    return IsUseProfilerSampler ? GetCustom(name) : nullptr;
}

void ProfilerSampler::EndCustom(const std::shared_ptr<Engine::CustomSampler>& sampler) {
    // Null is what GetCustom gives while samplers are switched off, so callers may pass its result
    // on untested.
    if (!kReleaseBuild && sampler != nullptr) {
        sampler->End();
    }
}

void ProfilerSampler::BeginSample(std::string_view name) {
    if (!kReleaseBuild) {
        Engine::Profiler::BeginSample(name);
    }
}

void ProfilerSampler::EndSample() {
    // Must keep the same condition as BeginSample, or begins and ends would no longer pair up.
    if (!kReleaseBuild) {
        Engine::Profiler::EndSample();
    }
}

}  // namespace QuorelCore
