#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A named profiler marker made once and begun and ended many times. Main thread only.
class CustomSampler {
  public:
    static std::shared_ptr<CustomSampler> Create(std::string_view name);

    const std::string& Name() const { return name_; }
    void Begin();
    // Ends this sampler's marker when it is the innermost one begun by it.
    void End();

  private:
    explicit CustomSampler(std::string_view name) : name_(name) {}

    std::string name_;
    int openDepth_ = 0;
};

}  // namespace Engine
