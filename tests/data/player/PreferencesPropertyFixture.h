#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "PlayerFixture.h"
#include "data/state/PreferencesMgr.h"

// The fixture of the preferences property tests: a started manager and the
// message of the next slow tick.
namespace PreferencesPropertyTesting {

using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::PreferencesMsg;
using ProjectApp::Data::BlockType;
using ProjectApp::Data::LevelData;
using ProjectApp::Data::Preferences;
using QuorelCore::ChangeValue;
using QuorelCore::DataDispatcher;
using QuorelCore::Json;
using QuorelCore::Payload;
using QuorelCore::PreferencesDispatcher;
using QuorelCore::Data::BigInteger;

template <class T>
using ChangeListener = QuorelCore::Listener<ChangeValue<T>>;
using PayloadListener = QuorelCore::Listener<Payload>;

// A value other than the current one, for any mirror type.
template <class M>
M Other(const M& current) {
    if constexpr (std::is_same_v<M, bool>) {
        return !current;
    } else if constexpr (std::is_same_v<M, BlockType>) {
        return current == BlockType::Gold ? BlockType::Chest : BlockType::Gold;
    } else if constexpr (std::is_arithmetic_v<M> || std::is_same_v<M, BigInteger>) {
        return current + M(3);
    } else if constexpr (std::is_same_v<M, std::string>) {
        return current + "x";
    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
        return current.value_or("") + "x";
    } else {
        static_assert(std::is_same_v<M, std::shared_ptr<LevelData>>);
        return std::make_shared<LevelData>();
    }
}

class PreferencesPropertyTest : public BrixelTest::PlayerFixture {
  protected:
    void SetUp() override { prefs = StartPreferences(); }
    void TearDown() override { prefs->Dispose(); }

    // The one message of the next slow tick.
    Json FlushedData() {
        sent.clear();
        RunFor(2.05);
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? Json() : sent.back().json["data"];
    }

    PreferencesMgr* prefs = nullptr;
};

}  // namespace PreferencesPropertyTesting
