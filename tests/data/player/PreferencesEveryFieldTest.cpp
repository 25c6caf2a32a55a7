/*
 * Runs every scalar preference through one change and checks that it is stored, announced and sent
 * under its own name. Listeners are attached and values set field by field, then a single flush is
 * compared with what the document held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "PreferencesPropertyFixture.h"
#include "core/bus/DataDispatcher.h"
#include "core/bus/PreferencesDispatcher.h"
#include "data/state/PreferencesMgr.h"

namespace {

using namespace PreferencesPropertyTesting;

TEST_F(PreferencesPropertyTest, EveryScalarFieldStoresQueuesAndAnnouncesUnderItsName) {
    std::vector<std::string> typed;
    std::vector<std::string> untyped;
    std::vector<std::string> changedNames;
    // Each changed field as the document holds it, written by the codec.
    std::vector<Json> expected;
    auto untypedListener = [&](std::string_view msg) {
        return PayloadListener::FromFunction(
            [&untyped, key = std::string(msg)](const Payload&) { untyped.push_back(key); });
    };
    PreferencesField::Scalars.Apply([&](const auto*... field) {
        auto one = [&](const auto& f) {
            using M = typename std::decay_t<decltype(f)>::MirrorType;
            PreferencesDispatcher<M>::Instance()->AddListener(
                f.msg, ChangeListener<M>::FromFunction(
                           [&typed, key = std::string(f.msg)](const ChangeValue<M>&) {
                               typed.push_back(key);
                           }));
            DataDispatcher::Instance()->AddListener(f.msg, untypedListener(f.msg));
            // The version is left out because the manager raises it itself when saving.
            if (f.name() != "data_ver") {
                prefs->Set(f, Other(prefs->Get(f)));
                changedNames.emplace_back(f.name());
                // Taken from the document after Set, so the sent value is compared with what was
                // really stored.
                expected.push_back(
                    QuorelCore::JsonCodec::Write(prefs->GetPreferences()->*f.document));
            }
        };
        (one(*field), ...);
    });

    ASSERT_FALSE(changedNames.empty());
    // Both dispatchers must announce the same fields in the same order.
    EXPECT_EQ(typed, untyped);
    Json data = FlushedData();
    for (std::size_t i = 0; i < changedNames.size(); ++i) {
        const std::string& name = changedNames[i];
        ASSERT_TRUE(data.contains(name)) << name;
        EXPECT_EQ(data[name], expected[i]) << name;
    }
    // The extra entry is `data_ver`, which goes from 0 to 1 with this save.
    EXPECT_EQ(data.size(), changedNames.size() + 1);
    EXPECT_EQ(data["data_ver"], 1);
}

}  // namespace
