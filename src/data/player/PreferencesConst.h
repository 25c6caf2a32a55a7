#pragma once

namespace ProjectApp::Data {

// Periods of the preference manager's two save loops, in seconds; the manager
// sets them when it starts.
struct PreferencesConst {
    static inline float AutoDelaySaveTimeInterval = 20.0f;
    static inline float SaveTimeInterval = 10.0f;
};

}  // namespace ProjectApp::Data
