/*
 * Checks the platform layer: application and device facts, the data folder rules, time zones and
 * layer names. These are static and shared by the whole process, so the fixture resets them around
 * each test. Where a result depends on the environment, a scoped helper sets the variable and puts
 * the old value back, which keeps the expected paths independent of the machine running the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/DataFolderGuard.h"
#include "engine/app/Device.h"
#include "engine/render/LayerMask.h"
#include "engine/time/TimeZone.h"

namespace {

using Engine::Application;
using Engine::Device;
using Engine::TimeZone;

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Application::Reset();
        Device::Reset();
        TimeZone::UseLocal();
    }
    // Resetting afterwards as well keeps a changed platform, device or time zone from reaching
    // tests that do not use this fixture.
    void TearDown() override { SetUp(); }
};

TEST_F(ApplicationTest, DefaultsAreThoseOfAnAndroidPhone) {
    EXPECT_EQ(Application::Platform(), Engine::RuntimePlatform::Android);
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_EQ(Application::PersistentDataPath().filename(), "PersistentData");
    EXPECT_TRUE(Application::PersistentDataPath().is_absolute());
    EXPECT_FALSE(Application::RunInBackground());
    EXPECT_EQ(Application::ScreenWidth(), 1080);
    EXPECT_EQ(Application::ScreenHeight(), 1920);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_FALSE(Application::CultureName().empty());
}

// Sets (or, with null, unsets) an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may no longer be valid once
        // setenv changes the variable.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void Set(const char* value) {
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    // Empty means the variable was not set, which is different from being set to an empty string:
    // the first is unset again, the second written back.
    std::optional<std::string> old_;
};

TEST_F(ApplicationTest, TheUserDataFolderFollowsTheDesktopBaseDirectoryRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is used; unset, empty and relative values all fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/xdg/data", "/home/ann", "/xdg/data/brixel"},
        {nullptr, "/home/ann", "/home/ann/.local/share/brixel"},
        {"", "/home/ann", "/home/ann/.local/share/brixel"},
        // A relative XDG_DATA_HOME does not count.
        {"relative/data", "/home/ann", "/home/ann/.local/share/brixel"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Application::UserDataPath("brixel"), std::filesystem::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
}

// The game empties folders inside its data folder, so a folder holding more than its own
// files is refused as one.
TEST_F(ApplicationTest, ADataFolderThatHoldsTheRootOrTheHomeIsRefused) {
    // Fixes what ~ stands for, so the rows do not depend on who runs the test.
    ScopedEnv home("HOME", "/home/ann");
    struct Case {
        const char* folder;
        bool refused;
    };
    // Paths are judged by where they lead: /tmp/.. is the root, and /home is refused because it
    // contains the home folder. /home/anna merely begins with the same letters as the home folder
    // and is accepted, so a plain text prefix check would fail here.
    const Case cases[] = {
        {"/", true},           {"//", true},
        {"/tmp/..", true},     {"~", true},
        {"~/", true},          {"/home/ann", true},
        {"/home/ann/", true},  {"/home/ann/games/..", true},
        {"/home", true},       {"/home/ann/.local/share/brixel", false},
        {"/home/anna", false}, {"/tmp/brixel-data", false},
        {"data", false},
    };
    for (const Case& c : cases) {
        // An empty string means the folder is accepted; otherwise the text is the reason, and it
        // must name the folder as it was given, before any resolving.
        const std::string refusal = Engine::DataFolderGuard::Refusal(c.folder);
        EXPECT_EQ(!refusal.empty(), c.refused) << c.folder << ": " << refusal;
        if (c.refused) {
            EXPECT_NE(refusal.find(c.folder), std::string::npos) << refusal;
        }
    }
}

TEST_F(ApplicationTest, SettingsHoldUntilReset) {
    Application::SetPlatform(Engine::RuntimePlatform::Linux);
    Application::SetScreenSize(1080, 2340);
    Application::SetCultureName("id-ID");
    // Quit only records the request; the process goes on, which is why the test can still check
    // the flag and reset it.
    Application::Quit();
    EXPECT_FALSE(Application::IsMobilePlatform());
    EXPECT_EQ(Application::CurrentResolution().height, 2340);
    EXPECT_EQ(Application::CultureName(), "id-ID");
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::Reset();
    EXPECT_EQ(Application::Platform(), Engine::RuntimePlatform::Android);
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(ApplicationTest, DeviceFactsHaveStableDefaultsAndCanBeSet) {
    std::string id = Device::UniqueIdentifier();
    // regex_match covers the whole string, so the id is exactly 40 lowercase hex digits. Reset
    // must not produce a new one.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{40}"))) << id;
    Device::Reset();
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    EXPECT_FALSE(Device::Model().empty());
    EXPECT_EQ(Device::InternetReachability(),
              Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    Device::SetModel("Pixel 7");
    Device::SetGraphicsDeviceName("MuMu GL");
    Device::SetGraphicsDevice(Engine::GraphicsDeviceType::OpenGLES3);
    Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Device::Model(), "Pixel 7");
    EXPECT_EQ(Device::GraphicsDeviceName(), "MuMu GL");
    EXPECT_EQ(Device::GraphicsDevice(), Engine::GraphicsDeviceType::OpenGLES3);
    // Compares the number and not the name, so reordering the enum would fail here.
    EXPECT_EQ(static_cast<int>(Device::InternetReachability()), 0);
}

TEST_F(ApplicationTest, AFixedTimeZoneGivesItsOffsetAtEveryInstant) {
    TimeZone::SetFixed(7 * 60, "Asia/Jakarta");
    EXPECT_TRUE(TimeZone::IsFixed());
    EXPECT_EQ(TimeZone::Name(), "Asia/Jakarta");
    // 7 * 60 is 420 minutes, or 25200 s, both at the epoch and at a much later instant: a fixed
    // zone has no daylight saving.
    EXPECT_EQ(TimeZone::OffsetMinutesAt(0), 420);
    EXPECT_EQ(TimeZone::OffsetMinutesAt(1700000000), 420);
    EXPECT_EQ(TimeZone::ToLocalSeconds(0), 7 * 3600);
}

TEST_F(ApplicationTest, TheLocalTimeZoneFollowsTheMachine) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_FALSE(TimeZone::IsFixed());
    // tm_gmtoff is in seconds east of UTC, hence the division by 60. Both sides use the same
    // instant, because a local offset can change over the year.
    EXPECT_EQ(TimeZone::OffsetMinutesAt(now), local.tm_gmtoff / 60);
    EXPECT_FALSE(TimeZone::Name().empty());
}

TEST(LayerMaskTest, TheEnginesLayerNamesAreKnown) {
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("UI"), 5);
    // Unknown and empty names give -1, never 0, which is a real layer. In the other direction a
    // number without a name, such as 3 or 40, gives an empty string.
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Everything"), -1);
    EXPECT_EQ(Engine::LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(Engine::LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(Engine::LayerMask::LayerToName(3), "");
    EXPECT_EQ(Engine::LayerMask::LayerToName(40), "");
}

}  // namespace
