#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace BrixelTest {

// Every hook a Probe sees, as "<label>:<Hook>", in call order.
inline std::vector<std::string>& ProbeEvents() {
    static std::vector<std::string> events;
    return events;
}

// Records its hooks. The label defaults to the owner object's name.
class Probe : public Engine::Component {
  public:
    explicit Probe(std::string label = "", bool frameHooks = true)
        : label_(std::move(label)), frameHooks_(frameHooks) {}

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { RecordFrame("FixedUpdate"); }
    void Update() override { RecordFrame("Update"); }
    void LateUpdate() override { RecordFrame("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Record(focus ? "Focus1" : "Focus0"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause1" : "Pause0"); }
    void OnApplicationQuit() override { Record("Quit"); }

    void Record(const std::string& hook) {
        ProbeEvents().push_back((label_.empty() ? Name() : label_) + ":" + hook);
    }

  private:
    void RecordFrame(const char* hook) {
        if (frameHooks_) {
            Record(hook);
        }
    }

    std::string label_;
    bool frameHooks_;
};

// Takes the recorded events and starts a fresh record.
inline std::vector<std::string> TakeProbeEvents() {
    return std::exchange(ProbeEvents(), {});
}

}  // namespace BrixelTest
