/*
 * Checks that the player's document, the mirror values read through the getters and the change
 * announcements of PreferencesMgr stay in step, and that changes leave for the server in the right
 * form. Tests write with Set, which compares first, or with Save, which announces and queues
 * without comparing. They then look at the getters, at listeners on the buses and at the JSON
 * sent. A test that swaps the document in the login reply has to call InitPreferences afterwards,
 * because that call adopts the document and fills the mirrors.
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

TEST_F(PreferencesPropertyTest, TheDocumentIsTakenFromTheLoginReplyAndFillsTheMirrors) {
    auto document = std::make_shared<Preferences>();
    document->curLevel = 7;
    document->date = "20240101";
    // Thirty digits exceed any 64-bit integer, so the document holds the total as text while the
    // mirror is a BigInteger.
    document->_coin = "123456789012345678901234567890";
    loginModel->loginData->preferences = document;
    prefs->InitPreferences();

    // Pointer equality: the manager works on the very object from the login reply, not on a copy.
    EXPECT_EQ(prefs->GetPreferences(), document.get());
    EXPECT_EQ(prefs->curLevel(), 7);
    EXPECT_EQ(prefs->date(), "20240101");
    EXPECT_EQ(prefs->_coin(), BigInteger("123456789012345678901234567890"));
    // The test never sets this field, so 5 is the document's own default arriving in the mirror.
    EXPECT_EQ(prefs->spinHealf(), 5);
}

TEST_F(PreferencesPropertyTest, SettingTheCurrentValueDoesNothing) {
    int calls = 0;
    auto listener = PayloadListener::FromFunction([&](const Payload&) { ++calls; });
    DataDispatcher::Instance()->AddListener("Preferences_curLevel", listener);

    prefs->Set(PreferencesField::curLevel, prefs->curLevel());
    // The trip through text builds a separate BigInteger of equal value, so only a comparison by
    // value can see that nothing changed.
    prefs->Set(PreferencesField::_coin, BigInteger(prefs->_coin().ToString()));
    // Flushing makes a wrongly queued field visible: it would offer a message and raise data_ver
    // above 0.
    prefs->ImmediateSendSave();

    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(prefs->data_ver(), 0);
}

// Every scalar field: its mirror and document take the value, and the change
// is announced under its own key on the bus of its mirror type and on
// DataDispatcher, and reaches the server under its own name.
TEST_F(PreferencesPropertyTest, AListenerOnAPreferencesMsgKeyHearsTheChange) {
    std::vector<std::string> heard;
    // The key is copied into a std::string inside the closure, because a string_view does not own
    // its text and the listener runs later.
    auto record = [&heard](std::string_view key) {
        return PayloadListener::FromFunction(
            [&heard, key = std::string(key)](const Payload&) { heard.push_back(key); });
    };
    DataDispatcher::Instance()->AddListener(PreferencesMsg::exp, record(PreferencesMsg::exp));
    DataDispatcher::Instance()->AddListener(PreferencesMsg::life, record(PreferencesMsg::life));
    // Adding 1 guarantees a different value; setting the current one would announce nothing.
    prefs->Set(PreferencesField::exp, prefs->exp() + 1);
    // life keeps its value here, and Save must announce it all the same.
    prefs->Save(PreferencesField::life);
    EXPECT_EQ(heard, (std::vector<std::string>{"Preferences_exp", "Preferences_life"}));
}

TEST_F(PreferencesPropertyTest, TheTypedBusCarriesTheOldAndNewValue) {
    std::vector<std::pair<double, double>> seen;
    // The bus is chosen by the mirror's type, so a listener for coin has to register on the double
    // one.
    PreferencesDispatcher<double>::Instance()->AddListener(
        "Preferences_coin", ChangeListener<double>::FromFunction([&](const ChangeValue<double>& c) {
            seen.emplace_back(c.oldValue, c.newValue);
        }));
    prefs->Set(PreferencesField::coin, 480.5);
    prefs->Set(PreferencesField::coin, 470.0);
    ASSERT_EQ(seen.size(), 2u);
    // The first old value, 500, is the default document's coin; the second pair starts where the
    // first ended.
    EXPECT_EQ(seen[0], std::make_pair(500.0, 480.5));
    EXPECT_EQ(seen[1], std::make_pair(480.5, 470.0));
    EXPECT_DOUBLE_EQ(prefs->GetPreferences()->coin, 470.0);
}

// A listener that changes another field of the same type from its handler
// must not change what the later listeners of the first change read.
TEST_F(PreferencesPropertyTest, ANestedChangeOfTheSameTypeLeavesTheOuterChangeIntact) {
    auto* bus = PreferencesDispatcher<int32_t>::Instance();
    std::vector<std::pair<int32_t, int32_t>> expSeenLater;
    std::vector<std::pair<int32_t, int32_t>> levelSeen;
    // Registered before the recording listener on purpose: for exp 0 to 50 it sets curLevel to 5
    // while the outer dispatch is still under way. The recorder then has to read {0, 50}; a change
    // value shared between dispatches would show it a nested pair such as {1, 5}.
    bus->AddListener("Preferences_exp",
                     ChangeListener<int32_t>::FromFunction([&](const ChangeValue<int32_t>& change) {
                         prefs->Set(PreferencesField::curLevel, change.newValue / 10);
                     }));
    bus->AddListener("Preferences_exp",
                     ChangeListener<int32_t>::FromFunction([&](const ChangeValue<int32_t>& c) {
                         expSeenLater.emplace_back(c.oldValue, c.newValue);
                     }));
    bus->AddListener("Preferences_curLevel",
                     ChangeListener<int32_t>::FromFunction([&](const ChangeValue<int32_t>& c) {
                         levelSeen.emplace_back(c.oldValue, c.newValue);
                         prefs->Set(PreferencesField::level, c.newValue);  // a third depth
                     }));

    prefs->Set(PreferencesField::exp, 50);
    prefs->Set(PreferencesField::exp, 70);

    EXPECT_EQ(expSeenLater, (std::vector<std::pair<int32_t, int32_t>>{{0, 50}, {50, 70}}));
    // curLevel starts at 1 and follows exp / 10, so 50 and 70 give 1 to 5 and 5 to 7.
    EXPECT_EQ(levelSeen, (std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {5, 7}}));
    EXPECT_EQ(prefs->level(), 7);
}

TEST_F(PreferencesPropertyTest, TheFieldIsQueuedBeforeItsChangeIsAnnounced) {
    // The listener flushes from inside the announcement, so the message can carry hasRateUs only
    // if Set queued the field before dispatching.
    DataDispatcher::Instance()->AddListener(
        "Preferences_hasRateUs",
        PayloadListener::FromFunction([&](const Payload&) { prefs->ImmediateSendSave(); }));
    prefs->Set(PreferencesField::hasRateUs, true);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json["data"]["hasRateUs"], true);
}

TEST_F(PreferencesPropertyTest, ABoardIsComparedByIdentityAndSentAsGrids) {
    auto board = std::make_shared<LevelData>();
    board->blockColors[2][3] = 4;
    board->blockTypes[2][3] = BlockType::Gold;
    // Set before the listener is added, so this first change is not counted.
    prefs->Set(PreferencesField::lastLevel, board);
    int changes = 0;
    DataDispatcher::Instance()->AddListener(
        "Preferences_lastLevel", PayloadListener::FromFunction([&](const Payload&) { ++changes; }));
    prefs->Set(PreferencesField::lastLevel, board);
    // An equal copy is a new object and therefore counts as a change, whereas setting the same
    // pointer again does not.
    prefs->Set(PreferencesField::lastLevel, std::make_shared<LevelData>(*board));
    EXPECT_EQ(changes, 1);

    Json grid = FlushedData()["lastLevel"];
    ASSERT_EQ(grid["blockColors"].size(), 10u);
    EXPECT_EQ(grid["blockColors"][2][3], 4);
    // The enum value travels as its number: Gold arrives as 1.
    EXPECT_EQ(grid["blockTypes"][2][3], 1);
}

TEST_F(PreferencesPropertyTest, CoinTotalsAreComparedByValueAndSavedAsText) {
    prefs->Set(PreferencesField::_coin, BigInteger("98765432109876543210"));
    EXPECT_EQ(prefs->GetPreferences()->_coin, "98765432109876543210");
    // Sent as a JSON string, since the value is above the 64-bit range and would lose digits as a
    // floating-point number.
    EXPECT_EQ(FlushedData()["_coin"], "98765432109876543210");
}

TEST_F(PreferencesPropertyTest, TwoChangesInOnePeriodSendTheLaterValue) {
    prefs->Set(PreferencesField::exp, 10);
    // exp starts at 0, so this restores the starting value. It still differs from 10, and the
    // message must carry 0 rather than 10 or no exp at all.
    prefs->Set(PreferencesField::exp, 0);
    prefs->Set(PreferencesField::paypalEmail, "a@b.c");
    Json data = FlushedData();
    EXPECT_EQ(data["exp"], 0);
    EXPECT_EQ(data["paypalEmail"], "a@b.c");
}

TEST_F(PreferencesPropertyTest, ANullCollectionIsCreatedOnFirstReadExceptTheTwoArrays) {
    auto document = std::make_shared<Preferences>();
    // Cleared by hand because a default document comes with a filled propCount; finishSignsList is
    // null by default.
    document->propCount = nullptr;
    loginModel->loginData->preferences = document;
    prefs->InitPreferences();

    ASSERT_EQ(document->finishSignsList, nullptr);
    const auto& signs = prefs->Get(PreferencesField::finishSignsList);
    ASSERT_NE(signs, nullptr);
    // The list created by the read is stored in the document, so later edits through Get reach
    // what is saved.
    EXPECT_EQ(document->finishSignsList, signs);
    EXPECT_TRUE(signs->empty());
    EXPECT_EQ(prefs->Get(PreferencesField::propCount), nullptr);
}

TEST_F(PreferencesPropertyTest, ASavedCollectionIsSentWithItsContentsAtSendTime) {
    int untypedCalls = 0;
    PreferencesDispatcher<>::Instance()->AddListener(
        "Preferences_netTimers", PayloadListener::FromFunction([&](const Payload& payload) {
            // Save has no old and new value to report, so its announcement carries an empty
            // payload.
            EXPECT_FALSE(payload.has_value());
            ++untypedCalls;
        }));
    prefs->Save(PreferencesField::netTimers);  // unchanged, still queued and announced
    EXPECT_EQ(untypedCalls, 1);

    prefs->Get(PreferencesField::ppCardAlreadyRedeemIds)->push_back(3);
    prefs->Save(PreferencesField::ppCardAlreadyRedeemIds);
    // Added after Save and still sent: the queue refers to the collection, which is turned into
    // JSON only when the message is built. Hence [3,9] and not [3].
    prefs->Get(PreferencesField::ppCardAlreadyRedeemIds)->push_back(9);

    Json data = FlushedData();
    EXPECT_EQ(data["netTimers"], Json::object());
    EXPECT_EQ(data["ppCardAlreadyRedeemIds"], Json::parse("[3,9]"));
}

TEST_F(PreferencesPropertyTest, ACorruptCoinTextReadsAsZero) {
    auto document = std::make_shared<Preferences>();
    document->_acc_coin = "12ab";
    loginModel->loginData->preferences = document;
    prefs->InitPreferences();
    // The whole text is rejected; the leading digits are not read as 12.
    EXPECT_EQ(prefs->_acc_coin(), BigInteger(0));
    EXPECT_TRUE(Log().HasContaining("[PreferencesMgr]_acc_coin is not a decimal integer"));
}

TEST(PreferencesPropertyBeforeLogin, ASetterWithoutDocumentFailsLoudly) {
    PreferencesMgr mgrLike;  // never started: no document yet
    // Without a document the mirror reads 0, not the 1 that a default document would give.
    EXPECT_EQ(mgrLike.curLevel(), 0);
    EXPECT_THROW(mgrLike.Set(PreferencesField::curLevel, 3), std::logic_error);
    // The throw has to come before the mirror is written, otherwise the getter would now return 3.
    EXPECT_EQ(mgrLike.curLevel(), 0);
}

}  // namespace
