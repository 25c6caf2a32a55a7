/*
 * Holds one process-wide record of device facts that the getters read and the setters overwrite.
 * The identifier and the model are worked out from the system at their first read and then kept,
 * so a value set beforehand means the system is not asked at all. The other facts start from fixed
 * defaults.
 */
#include "engine/app/Device.h"

#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <optional>

namespace Engine {
namespace {

struct DeviceState {
    // No value means not worked out yet. An empty string that was set counts as a value and is
    // returned as it is.
    std::optional<std::string> uniqueId;
    std::optional<std::string> model;
    std::string graphicsName = "Headless";
    GraphicsDeviceType graphics = GraphicsDeviceType::Null;
    bool instancing = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int vibrations = 0;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

std::string Sha1Hex(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // A failed digest gives an empty string, which UniqueIdentifier then keeps like any other
    // result.
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1) {
        return {};
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0x3A becomes "3a". The 20 bytes of a SHA-1 digest
        // make 40 digits.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xF];
    }
    return out;
}

std::string MachineSeed() {
    // The first file with a non-empty first line wins; the host name is tried only after both.
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(file);
        std::string line;
        if (in && std::getline(in, line) && !line.empty()) {
            return line;
        }
    }
    std::array<char, 256> host{};
    // Passing one byte less than the zero-filled buffer keeps a terminator at the end even when a
    // long name is cut.
    if (gethostname(host.data(), host.size() - 1) == 0) {
        return host.data();
    }
    return "brixel-device";
}

std::string MachineModel() {
    utsname name{};
    if (uname(&name) != 0) {
        return "Linux";
    }
    return std::string(name.sysname) + " " + name.machine;
}

}  // namespace

std::string Device::UniqueIdentifier() {
    auto& id = State().uniqueId;
    if (!id) {
        id = Sha1Hex(MachineSeed());
    }
    return *id;
}

void Device::SetUniqueIdentifier(std::string id) {
    State().uniqueId = std::move(id);
}

std::string Device::Model() {
    auto& model = State().model;
    if (!model) {
        model = MachineModel();
    }
    return *model;
}

void Device::SetModel(std::string model) {
    State().model = std::move(model);
}

std::string Device::GraphicsDeviceName() {
    return State().graphicsName;
}

void Device::SetGraphicsDeviceName(std::string name) {
    State().graphicsName = std::move(name);
}

GraphicsDeviceType Device::GraphicsDevice() {
    return State().graphics;
}

void Device::SetGraphicsDevice(GraphicsDeviceType type) {
    State().graphics = type;
}

bool Device::SupportsInstancing() {
    return State().instancing;
}

void Device::SetSupportsInstancing(bool supports) {
    State().instancing = supports;
}

NetworkReachability Device::InternetReachability() {
    return State().reachability;
}

void Device::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

void Device::Vibrate() {
    ++State().vibrations;
}

int Device::VibrationCount() {
    return State().vibrations;
}

void Device::Reset() {
    // This also empties both cached values, so the next read asks the system again.
    State() = DeviceState{};
}

}  // namespace Engine
