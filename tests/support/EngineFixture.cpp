/*
 * Puts the engine's and host's process-wide settings into a known state around one test, and gives
 * that test folders and a runtime of its own. Constructor and destructor run nearly the same
 * resets: the first so that a test inherits nothing from earlier ones, the second so that it
 * leaves nothing behind. The runtime is built last and torn down first, so it lives wholly inside
 * the prepared state.
 */
#include "EngineFixture.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/app/UnhandledException.h"
#include "engine/render/AudioListener.h"
#include "engine/render/SortingLayer.h"
#include "engine/storage/Resources.h"
#include "engine/time/TimeZone.h"
#include "host/AndroidHost.h"
#include "host/Clipboard.h"
#include "host/DeviceCipher.h"
#include "host/Vibrator.h"

namespace BrixelTest {

EngineHarness::EngineHarness() : data_("brixel-data"), resources_("brixel-resources") {
    Engine::Application::Reset();
    Engine::Device::Reset();
    Engine::TimeZone::UseLocal();
    Engine::SortingLayer::Reset();
    Engine::AudioListener::Reset();
    Host::Vibrator::Reset();
    Host::AndroidHost::Reset();
    Host::Clipboard::Clear();
    Host::DeviceCipher::Reset();
    Engine::UnhandledException::Reset();
    Engine::PrefsStore::CloseShared();
    Engine::Application::SetPersistentDataPath(data_.Path());
    Engine::Resources::SetRoot(resources_.Path());
    Engine::Runtime::ClearEntryCallbacks();
    auto clock = std::make_unique<Engine::ManualClock>();
    // The runtime takes ownership of the clock, so the pointer is read before the move; it is
    // valid only while runtime_ lives.
    clock_ = clock.get();
    runtime_ = std::make_unique<Engine::Runtime>(std::move(clock));
}

EngineHarness::~EngineHarness() {
    runtime_.reset();
    Engine::PrefsStore::CloseShared();
    Engine::Runtime::ClearEntryCallbacks();
    Engine::Application::Reset();
    Engine::Device::Reset();
    Engine::TimeZone::UseLocal();
    Engine::SortingLayer::Reset();
    Engine::AudioListener::Reset();
    Host::Vibrator::Reset();
    Host::AndroidHost::Reset();
    Host::Clipboard::Clear();
    Host::DeviceCipher::Reset();
    Engine::UnhandledException::Reset();
}

void EngineHarness::WriteResource(std::string_view relativePath, std::string_view content) const {
    std::filesystem::path file = resources_.Path() / std::string(relativePath);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // A file that failed to open leaves the stream failed and the write without effect, so this
    // check covers both.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace BrixelTest
