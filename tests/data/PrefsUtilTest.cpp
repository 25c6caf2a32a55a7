/*
 * Checks PrefsUtil, the static helper that reads and writes flags, integers, texts and JSON
 * objects under string keys in a shared store. The tests look at it from three sides: the value a
 * read returns, the raw value that Prefs() holds, and the log lines that Log() collected. The log
 * builds up during a test, so one that compares the whole log or its line count clears it first. A
 * key holds a single kind of value, which is why several tests write one kind and read another.
 */
#include "core/prefs/PrefsUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using QuorelCore::JsonError;
using QuorelCore::PrefsUtil;

namespace {

// Smallest record that can be a typed target for ReadObject. JsonFields lists the members that
// take part in the JSON text.
struct Purchase {
    std::string orderId;
    int32_t count = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Purchase, orderId),
        BRIXEL_JSON_FIELD(Purchase, count),
    };
};

// Adds nothing to the fixture. The tests need a store without keys from earlier tests:
// LoginCtrl_beforeVerCode is expected to be missing in one test and is written in two others.
class PrefsUtilTest : public BrixelTest::EngineFixture {};

// False is stored as 2 rather than 0, so it differs from the 0 an integer read gives for a key
// never written. Each ReadBool here passes the opposite of the stored flag as default, so falling
// back to the default would fail the test.
TEST_F(PrefsUtilTest, FlagsAreStoredAsOneForTrueAndTwoForFalse) {
    PrefsUtil::WriteBool("Application_isHDMode", false);
    EXPECT_EQ(Prefs().GetInt("Application_isHDMode", 0), 2);
    EXPECT_EQ(PrefsUtil::ReadInt("Application_isHDMode", 0), 2);
    EXPECT_FALSE(PrefsUtil::ReadBool("Application_isHDMode", true));

    PrefsUtil::WriteBool("Application_isHDMode", true);
    EXPECT_EQ(Prefs().GetInt("Application_isHDMode", 0), 1);
    EXPECT_TRUE(PrefsUtil::ReadBool("Application_isHDMode", false));
}

TEST_F(PrefsUtilTest, OnlyTheStoredOneReadsAsTrue) {
    // The key exists in each round, so the default of true must not be used. A plain non-zero test
    // would wrongly turn 2, 3 and -1 into true.
    for (int32_t stored : {0, 2, 3, -1}) {
        PrefsUtil::WriteInt("AudioMgr_isOpenBGM", stored);
        EXPECT_FALSE(PrefsUtil::ReadBool("AudioMgr_isOpenBGM", true)) << stored;
    }
    PrefsUtil::WriteInt("AudioMgr_isOpenBGM", 1);
    EXPECT_TRUE(PrefsUtil::ReadBool("AudioMgr_isOpenBGM", false));
}

// The key exists, so the default of true is not taken. The integer read finds no integer, gives 0,
// and 0 is not the stored form of true. The log shows that 0, not the text "1".
TEST_F(PrefsUtilTest, AFlagKeyHoldingOnlyTextReadsFalse) {
    PrefsUtil::WriteString("AudioMgr_isOpenEffect", "1");
    EXPECT_FALSE(PrefsUtil::ReadBool("AudioMgr_isOpenEffect", true));
    EXPECT_TRUE(Log().Has("[PrefsUtil ReadBool]Key: AudioMgr_isOpenEffect\n0"));
}

TEST_F(PrefsUtilTest, MissingKeysGiveTheDefaultsAndOnlyFlagsStaySilent) {
    Log().Clear();
    EXPECT_TRUE(PrefsUtil::ReadBool("Common_isOpenVibration", true));
    EXPECT_FALSE(PrefsUtil::ReadBool("Common_isOpenVibration", false));
    // Checked before the integer and text reads below, because those do log the default they
    // return.
    EXPECT_EQ(Log().Count(), 0u);

    EXPECT_EQ(PrefsUtil::ReadInt("LoginCtrl_beforeVerCode", 7), 7);
    EXPECT_EQ(PrefsUtil::ReadString("LoginCtrl_beforeVerName"), "");
    EXPECT_EQ(Log().Texts(),
              (std::vector<std::string>{"[PrefsUtil ReadInt]Key: LoginCtrl_beforeVerCode\n7",
                                        "[PrefsUtil ReadString]Key: LoginCtrl_beforeVerName\n"}));
}

// WriteBool logs the word True or False, while ReadBool logs the stored number, here 1. Objects
// are logged as their JSON text.
TEST_F(PrefsUtilTest, EachReadAndWriteIsLoggedWithKeyAndValue) {
    Log().Clear();
    PrefsUtil::WriteInt("isNewInstall", 1);
    PrefsUtil::WriteBool("AudioMgr_isOpenBGM", true);
    PrefsUtil::WriteBool("AudioMgr_isOpenEffect", false);
    PrefsUtil::WriteString("ChannelMgr_sdkChannel", "google");
    PrefsUtil::WriteObject("UserSessionCtrl_events", std::map<std::string, int32_t>{{"a", 2}});
    PrefsUtil::ReadInt("isNewInstall", 0);
    PrefsUtil::ReadBool("AudioMgr_isOpenBGM", false);
    PrefsUtil::ReadString("ChannelMgr_sdkChannel");
    PrefsUtil::ReadObject<std::map<std::string, int32_t>>("UserSessionCtrl_events");
    // Comparing the whole vector fixes the number and order of the lines too: nine calls, nine
    // lines.
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{
                                 "[PrefsUtil WriteInt]Key: isNewInstall\n1",
                                 "[PrefsUtil WriteBool]Key: AudioMgr_isOpenBGM\nTrue",
                                 "[PrefsUtil WriteBool]Key: AudioMgr_isOpenEffect\nFalse",
                                 "[PrefsUtil WriteString]Key: ChannelMgr_sdkChannel\ngoogle",
                                 "[PrefsUtil WriteObject]Key: UserSessionCtrl_events\n{\"a\":2}",
                                 "[PrefsUtil ReadInt]Key: isNewInstall\n1",
                                 "[PrefsUtil ReadBool]Key: AudioMgr_isOpenBGM\n1",
                                 "[PrefsUtil ReadString]Key: ChannelMgr_sdkChannel\ngoogle",
                                 "[PrefsUtil ReadObject]Key: UserSessionCtrl_events\n{\"a\":2}",
                             }));
}

TEST_F(PrefsUtilTest, ObjectsAreStoredAsCompactJsonAndReadBack) {
    // 4000000000 is above the signed 32-bit maximum of 2147483647, so it comes back intact only if
    // the elements stay unsigned.
    const std::vector<uint32_t> badges{3, 4000000000u};
    PrefsUtil::WriteObject("RedDotDispatcher_beforeRedDotRecords", badges);
    EXPECT_EQ(Prefs().GetString("RedDotDispatcher_beforeRedDotRecords"), "[3,4000000000]");
    EXPECT_EQ(PrefsUtil::ReadObject<std::vector<uint32_t>>("RedDotDispatcher_beforeRedDotRecords"),
              badges);
}

// Three states give no object: a missing key, an empty text and an integer under the key. Only the
// first is logged as "Not Has Key"; the others have a key but no text to parse. The first read
// must come before the WriteString that creates the key.
TEST_F(PrefsUtilTest, ObjectsThatAreNotThereReadAsNullWithTheReason) {
    Log().Clear();
    EXPECT_FALSE(PrefsUtil::ReadObject<Purchase>("UserSessionCtrl_status").has_value());
    PrefsUtil::WriteString("UserSessionCtrl_status", "");
    EXPECT_FALSE(PrefsUtil::ReadObject<Purchase>("UserSessionCtrl_status").has_value());
    PrefsUtil::WriteInt("M_LoginModel_42", 5);
    EXPECT_FALSE(PrefsUtil::ReadObject<Purchase>("M_LoginModel_42").has_value());
    EXPECT_TRUE(Log().Has("[PrefsUtil ReadObject]Key: UserSessionCtrl_status, Not Has Key"));
    EXPECT_TRUE(Log().Has("[PrefsUtil ReadObject]Key: UserSessionCtrl_status, Data Is Null"));
    EXPECT_TRUE(Log().Has("[PrefsUtil ReadObject]Key: M_LoginModel_42, Data Is Null"));
}

// The key exists afterwards and holds the four characters null, so an empty object is stored and
// not deleted.
TEST_F(PrefsUtilTest, ANullObjectIsStoredAsNullTextAndReadsAsNull) {
    PrefsUtil::WriteObject("M_LoginModel_42", std::optional<Purchase>{});
    EXPECT_EQ(Prefs().GetString("M_LoginModel_42"), "null");
    EXPECT_FALSE(PrefsUtil::ReadObject<Purchase>("M_LoginModel_42").has_value());
}

TEST_F(PrefsUtilTest, AStoredTextThatDoesNotFitFailsToTheCallerAndStaysStored) {
    // One text for each way to fail: broken syntax, a member of the wrong type, and an array where
    // a record is expected. These throw instead of reading as null, so a caller can tell
    // unreadable data from absent data.
    const char* texts[] = {"{not json", R"({"count":"many"})", "[1,2]"};
    for (const char* text : texts) {
        PrefsUtil::WriteString("M_Shop_7", text);
        EXPECT_THROW(PrefsUtil::ReadObject<Purchase>("M_Shop_7"), JsonError) << text;
        EXPECT_EQ(Prefs().GetString("M_Shop_7"), text);
    }
}

// Kinds are not converted into each other: the integer 12 does not read as "12", and the text "12"
// does not read as 12.
TEST_F(PrefsUtilTest, AStoredIntegerIsNotAText) {
    PrefsUtil::WriteInt("VersionUpdateMgr_beforeInstallCode", 12);
    EXPECT_EQ(PrefsUtil::ReadString("VersionUpdateMgr_beforeInstallCode"), "");
    PrefsUtil::WriteString("LoginCtrl_beforeVerCode", "12");
    EXPECT_EQ(PrefsUtil::ReadInt("LoginCtrl_beforeVerCode", 0), 0);
}

TEST_F(PrefsUtilTest, DeletingAMissingKeyDoesNothing) {
    PrefsUtil::WriteString("ChannelMgr_sdkChannel", "google");
    // The write above has logged a line, so the log is cleared to show that deleting adds none,
    // whether or not the key exists.
    Log().Clear();
    PrefsUtil::DeleteKey("Channel_newAidTest");
    EXPECT_EQ(Log().Count(), 0u);
    EXPECT_TRUE(PrefsUtil::HasKey("ChannelMgr_sdkChannel"));

    PrefsUtil::DeleteKey("ChannelMgr_sdkChannel");
    EXPECT_FALSE(PrefsUtil::HasKey("ChannelMgr_sdkChannel"));
    EXPECT_EQ(Log().Count(), 0u);
}

TEST_F(PrefsUtilTest, DeleteAllEmptiesTheStore) {
    PrefsUtil::WriteInt("isNewInstall", 1);
    PrefsUtil::WriteString("LoginCtrl_beforeVerName", "1.0.0");
    PrefsUtil::DeleteAll();
    EXPECT_FALSE(PrefsUtil::HasKey("isNewInstall"));
    EXPECT_FALSE(PrefsUtil::HasKey("LoginCtrl_beforeVerName"));
}

// Masking changes only the log line. The store keeps the real value and reads return it, for texts
// and objects alike.
TEST_F(PrefsUtilTest, IdentitiesHashesAndPurchasesStayOutOfTheLog) {
    const char* masked[] = {"LoginCtrl_localUid",
                            "LoginCtrl_operationConfigLocalHash",
                            "LoginCtrl_wssGameConfigLocalHash",
                            "LoginCtrl_configLocalUrl",
                            "Channel_newAidTest",
                            "IAPCtrl_shippedGoodList"};
    const std::string secret = "c2PchrT4ITAaNT==";
    for (const char* key : masked) {
        Log().Clear();
        PrefsUtil::WriteString(key, secret);
        EXPECT_EQ(PrefsUtil::ReadString(key), secret);
        // Replaces the plain text under the same key with an object, so that the ReadObject below
        // has JSON to parse.
        PrefsUtil::WriteObject(key, Purchase{secret, 1});
        EXPECT_EQ(PrefsUtil::ReadObject<Purchase>(key)->orderId, secret);
        const std::string k = key;
        EXPECT_EQ(Log().Texts(), (std::vector<std::string>{
                                     "[PrefsUtil WriteString]Key: " + k + "\n***",
                                     "[PrefsUtil ReadString]Key: " + k + "\n***",
                                     "[PrefsUtil WriteObject]Key: " + k + "\n***",
                                     "[PrefsUtil ReadObject]Key: " + k + "\n***",
                                 }));
    }
    // A key is masked only as a whole name: sharing the LoginCtrl_ prefix is not enough, and one
    // extra trailing underscore already makes it a different key.
    EXPECT_FALSE(PrefsUtil::IsMaskedKey("ChannelMgr_sdkChannel"));
    EXPECT_FALSE(PrefsUtil::IsMaskedKey("LoginCtrl_beforeVerName"));
    EXPECT_FALSE(PrefsUtil::IsMaskedKey("LoginCtrl_localUid_"));
}

TEST_F(PrefsUtilTest, WhatIsWrittenIsReadableAtOnceAndAfterReopening) {
    PrefsUtil::WriteString("LoginCtrl_beforeVerName", "2.3.4");
    PrefsUtil::WriteInt("LoginCtrl_beforeVerCode", 234);
    // Closes the shared store, so the reads below must get their values from what was persisted.
    // The test calls no save between writing and closing, so a write has to survive the closing by
    // itself.
    Engine::PrefsStore::CloseShared();
    EXPECT_EQ(PrefsUtil::ReadString("LoginCtrl_beforeVerName"), "2.3.4");
    EXPECT_EQ(PrefsUtil::ReadInt("LoginCtrl_beforeVerCode", 0), 234);
}

}  // namespace
