#pragma once

#include <string_view>

#include "host/HostObject.h"

namespace Host {

// The application's current activity: answers the game's "vanto_" methods. Device facts default
// to what the desktop bridge answers; what a phone does itself (clipboard, vibration, network
// state, the string cipher) is done for real; outside services follow AndroidHost::Script.
class PlayerActivity : public HostObject {
  public:
    static constexpr std::string_view Prefix = "vanto_";
    // The number of methods the activity has.
    static std::size_t MethodCount();

    std::string_view ClassName() const override;
    Value Call(std::string_view method, const Values& args) override;
};

}  // namespace Host
