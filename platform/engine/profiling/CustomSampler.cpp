#include "engine/profiling/CustomSampler.h"

#include "engine/profiling/Profiler.h"

namespace Engine {

std::shared_ptr<CustomSampler> CustomSampler::Create(std::string_view name) {
    return std::shared_ptr<CustomSampler>(new CustomSampler(name));
}

void CustomSampler::Begin() {
    Profiler::BeginSample(name_);
    ++openDepth_;
}

void CustomSampler::End() {
    // An End without its Begin must not close someone else's marker.
    if (openDepth_ == 0) {
        return;
    }
    --openDepth_;
    Profiler::EndSample();
}

}  // namespace Engine
