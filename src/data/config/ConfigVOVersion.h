#pragma once

namespace ProjectApp::Data {

// The version of the client configuration document built into the app; start-up
// stores the same value in AppConst::ConfigInternalVersion.
struct ConfigVOVersion {
    static constexpr const char* InternalVersion = "20210531173544";
};

}  // namespace ProjectApp::Data
