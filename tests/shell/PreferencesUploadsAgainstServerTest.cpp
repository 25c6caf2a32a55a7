#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/app/LogConsole.h"
#include "engine/time/Time.h"
#include "shell/PlayAgainstServerFixture.h"
#include "util/json/SerializeUtil.h"

namespace {

using namespace std::chrono_literals;

// One C2S_preferences the channel sent: when, and its fields.
struct Upload {
    double at;
    QuorelCore::Json data;
};

// The preference uploads of a new player in the lobby and through a level, read from the channel's
// log of what it sent.
class PreferencesUploadsAgainstServerTest : public BrixelTest::PlayAgainstServerFixture {
  protected:
    // The preference messages the channel sent so far, with the game time they left at.
    void Collect() {
        const auto& lines = Engine::LogConsole::Captured();
        for (; seen < lines.size(); ++seen) {
            const std::string& text = lines[seen].text;
            const std::string head = "[WSNetMgr]Send: C2S_preferences\n";
            if (text.rfind(head, 0) == 0) {
                QuorelCore::Json message =
                    QuorelCore::SerializeUtil::Parse(text.substr(head.size()));
                uploads.push_back({Engine::Time::UnscaledTimeAsDouble(), message});
            }
        }
    }
    template <class Condition>
    bool Play(Condition done, std::chrono::milliseconds timeout) {
        return RunUntil(
            [&] {
                Collect();
                return done();
            },
            timeout);
    }
    std::size_t seen = 0;
    std::vector<Upload> uploads;
};

// A field leaves again only with another value; the version is the one field every save carries,
// and the board is a new record at every save, whatever its cells.
TEST_F(PreferencesUploadsAgainstServerTest, ASaveCarriesOnlyTheFieldsThatChanged) {
    StartAndLaunch();
    ASSERT_TRUE(Play([&] { return GameStarted() && Bar() != nullptr; }, 60s));
    Play([] { return false; }, 6s);
    ASSERT_TRUE(IntoPlay());
    ASSERT_TRUE(PassLevel());
    Play([] { return false; }, 3s);
    ASSERT_FALSE(uploads.empty());
    std::map<std::string, QuorelCore::Json> last;
    for (const Upload& upload : uploads) {
        for (const auto& [key, value] : upload.data["data"].items()) {
            if (key != "data_ver" && key != "lastLevel") {
                EXPECT_FALSE(last.contains(key) && last[key] == value)
                    << key << " sent again unchanged at " << upload.at << " s";
                last[key] = value;
            }
        }
    }
}

// With nothing changing, the lobby sends nothing: the slow save finds no field to carry.
TEST_F(PreferencesUploadsAgainstServerTest, AnIdleLobbySendsNoSave) {
    StartAndLaunch();
    ASSERT_TRUE(Play([&] { return GameStarted() && Bar() != nullptr; }, 60s));
    // The start's own saves.
    Play([] { return false; }, 4s);
    const std::size_t started = uploads.size();
    const double from = Engine::Time::UnscaledTimeAsDouble();
    Play([] { return false; }, 8s);
    const double seconds = Engine::Time::UnscaledTimeAsDouble() - from;
    ASSERT_GT(seconds, 4.0);
    for (std::size_t i = started; i < uploads.size(); ++i) {
        ADD_FAILURE() << "at " << uploads[i].at << " s: " << uploads[i].data["data"].dump();
    }
}

}  // namespace
