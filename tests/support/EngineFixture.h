#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"

namespace BrixelTest {

// A fresh engine for one test: a captured log console, default application
// and device settings, a temporary data folder (with its preference store)
// and resource folder, the sorting layers and the vibration motor reset, and a
// Runtime on a ManualClock at 0 s. Everything is
// undone when it goes: the Runtime first (its objects run their destruction
// hooks), then the store, then the folders.
class EngineHarness {
  public:
    EngineHarness();
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    Engine::Runtime& Runtime() { return *runtime_; }
    Engine::ManualClock& Clock() { return *clock_; }
    LogCapture& Log() { return log_; }
    const std::filesystem::path& DataDir() const { return data_.Path(); }
    const std::filesystem::path& ResourceDir() const { return resources_.Path(); }
    // The shared preference store, in DataDir().
    Engine::PrefsStore& Prefs() { return Engine::PrefsStore::Shared(); }

    // Writes a file under the resource folder (give the extension), making
    // its folders.
    void WriteResource(std::string_view relativePath, std::string_view content) const;

  private:
    LogCapture log_;
    TempDir data_;
    TempDir resources_;
    Engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine::Runtime> runtime_;
};

// GoogleTest fixture base over an EngineHarness.
class EngineFixture : public ::testing::Test {
  protected:
    Engine::Runtime& Runtime() { return engine_.Runtime(); }
    Engine::ManualClock& Clock() { return engine_.Clock(); }
    LogCapture& Log() { return engine_.Log(); }
    const std::filesystem::path& DataDir() const { return engine_.DataDir(); }
    const std::filesystem::path& ResourceDir() const { return engine_.ResourceDir(); }
    Engine::PrefsStore& Prefs() { return engine_.Prefs(); }
    void WriteResource(std::string_view relativePath, std::string_view content) const {
        engine_.WriteResource(relativePath, content);
    }
    void RunFrames(int count) { Runtime().RunFrames(count); }
    void RunFor(double seconds) { Runtime().RunFor(seconds); }

  private:
    EngineHarness engine_;
};

}  // namespace BrixelTest
