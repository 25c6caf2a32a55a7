#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/Preferences.h"
#include "data/player/PreferencesField.h"
#include "util/json/JsonCodec.h"

// The field catalogue and the message keys, apart from the manager: the walks
// over all fields expand once per field, so they stay out of the manager's tests.
namespace {

using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMsg;
using ProjectApp::Data::Preferences;
using QuorelCore::Json;

bool KeyIsPrefixedName(std::string_view msg, std::string_view name) {
    return msg == "Preferences_" + std::string(name);
}

void Append(std::vector<std::string>& names, std::string_view name) {
    names.emplace_back(name);
}

TEST(PreferencesMsgTest, EveryFieldHasItsKeyUnderItsOwnName) {
    EXPECT_EQ(PreferencesMsg::curLevel, "Preferences_curLevel");
    EXPECT_EQ(PreferencesMsg::coin, "Preferences_coin");
    EXPECT_EQ(PreferencesMsg::_coin, "Preferences__coin");
    EXPECT_EQ(PreferencesMsg::raffleGuide_Game, "Preferences_raffleGuide_Game");
    EXPECT_EQ(PreferencesMsg::data_ver, "Preferences_data_ver");
    EXPECT_EQ(PreferencesMsg::netTimers, "Preferences_netTimers");
    EXPECT_EQ(PreferencesMsg::dayTaskDateList, "Preferences_dayTaskDateList");
    // The field catalogue announces under the same keys.
    EXPECT_EQ(PreferencesField::curLevel.msg, PreferencesMsg::curLevel);
    EXPECT_EQ(PreferencesField::netTimers.msg, PreferencesMsg::netTimers);
    auto keyIsPrefixedName = [](const auto*... field) {
        return (KeyIsPrefixedName(field->msg, field->name()) && ...);
    };
    EXPECT_TRUE(PreferencesField::Scalars.Apply(keyIsPrefixedName));
    EXPECT_TRUE(PreferencesField::Collections.Apply(keyIsPrefixedName));
}

// The descriptors and the document's JSON form expand from the same list: a
// member written outside it (or a descriptor without a member) shows here.
TEST(PreferencesFieldTest, TheDescriptorsAreTheDocumentsMembersInTheirOrder) {
    std::vector<std::string> scalars;
    std::vector<std::string> collections;
    PreferencesField::Scalars.Apply(
        [&](const auto*... field) { (Append(scalars, field->name()), ...); });
    PreferencesField::Collections.Apply(
        [&](const auto*... field) { (Append(collections, field->name()), ...); });
    std::vector<std::string> members;
    std::vector<std::string> scalarMembers;
    std::vector<std::string> collectionMembers;
    const Json tree = QuorelCore::JsonCodec::Write(Preferences{});
    for (const auto& [name, value] : tree.items()) {
        members.push_back(name);
        const bool isCollection =
            std::find(collections.begin(), collections.end(), name) != collections.end();
        (isCollection ? collectionMembers : scalarMembers).push_back(name);
    }
    EXPECT_EQ(scalarMembers, scalars);
    EXPECT_EQ(collectionMembers, collections);
    EXPECT_EQ(members.size(), scalars.size() + collections.size());
}

}  // namespace
