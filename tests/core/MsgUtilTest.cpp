/*
 * Checks how MsgUtil translates between class names, class types, message names and ids, and how
 * it routes a dispatch to the bus of its class. The first fixture covers the lookups. The second
 * derives from it, hangs recording listeners on five buses before each test, dispatches through
 * MsgUtil and compares the whole record, so a delivery on a wrong bus fails as surely as a lost
 * one. The buses are reached through Instance() and the listeners hold a pointer to the fixture,
 * so they have to be cleared before it dies.
 */
#include "core/msg/MsgUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/ViewMsg.h"
#include "core/bus/RedDotDispatcher.h"
#include "support/LogCapture.h"

namespace {

using QuorelCore::MsgUtil;

class MsgUtilTest : public ::testing::Test {
  protected:
    // Tests that end by expecting a count of 0 use this to show that a failed lookup or dispatch
    // is silent: the caller learns of a miss from the result alone.
    BrixelTest::LogCapture log;
};

TEST_F(MsgUtilTest, KnowsTheNineClassesByNameAndType) {
    const std::pair<const char*, MsgUtil::MsgType> classes[] = {
        {"AppMsg", MsgUtil::AppMsgType},
        {"MainThreadMsg", MsgUtil::MainThreadMsgType},
        {"ChannelRawMsg", MsgUtil::ChannelRawMsgType},
        {"ChannelMsg", MsgUtil::ChannelMsgType},
        {"CtrlMsg", MsgUtil::CtrlMsgType},
        {"UICtrlMsg", MsgUtil::UICtrlMsgType},
        {"ModelMsg", MsgUtil::ModelMsgType},
        {"GameMsg", MsgUtil::GamePlayMsgType},
        {"RedDotMsg", MsgUtil::RedDotMsgType},
    };
    // Both directions are checked for each pair, so a class added to one table but not to the
    // other would show up here once it is listed above.
    for (const auto& [name, type] : classes) {
        EXPECT_EQ(std::optional(type), MsgUtil::GetTypeByClassName(name)) << name;
        // The expected name is wrapped as a string_view so that characters are compared, not the
        // addresses of two literals.
        EXPECT_EQ(std::optional<std::string_view>(name), MsgUtil::GetClassNameByType(type));
    }
    // The constant and the class differ in name: GamePlayMsgType is the type of GameMsg, and the
    // text that finds it is "GameMsg". The next test shows that "GamePlayMsg" finds nothing.
    EXPECT_EQ(std::type_index(typeid(QuorelCore::GameMsg)), MsgUtil::GamePlayMsgType);
}

TEST_F(MsgUtilTest, OtherClassNamesAndTypesAreNone) {
    // The match is exact and case-sensitive, and a full name is not cut at its dot here, so
    // "AppMsg.App_Quit" is a miss although "AppMsg" alone is found.
    for (const char* name : {"ViewMsg", "GamePlayMsg", "appmsg", "", "AppMsg.App_Quit"}) {
        EXPECT_EQ(std::nullopt, MsgUtil::GetTypeByClassName(name)) << name;
    }
    EXPECT_EQ(std::nullopt, MsgUtil::GetClassNameByType(typeid(QuorelCore::ViewMsg)));
    EXPECT_EQ(std::nullopt, MsgUtil::GetClassNameByType(typeid(int)));
}

// One lookup and its expected answer; an id of 0 means the lookup has to miss.
struct NameCase {
    const char* className;
    const char* msgName;
    uint32_t id;
};

// Zero is the answer for a miss of either part, class or name, so a caller cannot tell from it
// which of the two was wrong.
TEST_F(MsgUtilTest, Name2IdGivesTheIdOrZero) {
    // Ids are unique only within a class: 300008 is MM_BackToMain in CtrlMsg and
    // MM_CommonWindowUI_Open in UICtrlMsg, and 2 occurs in both MainThreadMsg and ModelMsg. A
    // number means nothing without its class.
    const NameCase cases[] = {
        {"CtrlMsg", "Game_Start", 11},
        {"AppMsg", "App_StartUp", 1},
        {"AppMsg", "WorldRaycast_EnableChange", 57},
        {"MainThreadMsg", "App_Pause_False", 2},
        {"ModelMsg", "Database_UpdateCredit", 2},
        {"CtrlMsg", "BeInvited", 19013},
        {"CtrlMsg", "MM_BackToMain", 300008},
        {"UICtrlMsg", "MM_CommonWindowUI_Open", 300008},
        {"UICtrlMsg", "ChristmasActivityUI_Close", 19921197},
        {"ChannelRawMsg", "OnAccountKitMobile", 3},
        {"ChannelMsg", "OnHandlePurchase", 10002},
        // Misses: an unknown class, a name the class lacks, a name of another class, case.
        {"ViewMsg", "Game_Start", 0},
        {"Nope", "Game_Start", 0},
        {"CtrlMsg", "App_Quit", 0},
        {"CtrlMsg", "game_start", 0},
        {"CtrlMsg", "", 0},
        {"GameMsg", "BlockClick", 0},
        {"RedDotMsg", "Anything", 0},
        // Counters and range bases are no ids.
        {"AppMsg", "Cursor_BASE", 0},
        {"CtrlMsg", "MBase", 0},
        {"UICtrlMsg", "BASE_CommonUI", 0},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(c.id, MsgUtil::Name2Id(c.className, c.msgName))
            << c.className << "." << c.msgName;
    }
    EXPECT_EQ(0u, log.Count());
}

// The overload that takes a type must keep the classes apart just as the one taking a name does:
// C_OpenReconnectUI is 10005 in UICtrlMsg and a miss in CtrlMsg.
TEST_F(MsgUtilTest, Name2IdTakesTheClassItself) {
    EXPECT_EQ(11u, MsgUtil::Name2Id(MsgUtil::CtrlMsgType, "Game_Start"));
    EXPECT_EQ(10005u, MsgUtil::Name2Id(MsgUtil::UICtrlMsgType, "C_OpenReconnectUI"));
    EXPECT_EQ(0u, MsgUtil::Name2Id(MsgUtil::CtrlMsgType, "C_OpenReconnectUI"));
    EXPECT_EQ(0u, MsgUtil::Name2Id(typeid(QuorelCore::ViewMsg), "Game_Start"));
}

TEST_F(MsgUtilTest, RepeatedLookupsGiveTheSameIds) {
    // The first lookup of a class builds its index; later lookups must read the same ids.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(2u, MsgUtil::Name2Id("AppMsg", "App_Quit"));
        // The miss is repeated as well, so a failed lookup must not leave behind an entry that
        // answers differently in the second round.
        EXPECT_EQ(0u, MsgUtil::Name2Id("AppMsg", "Missing"));
        EXPECT_EQ(300008u, MsgUtil::Name2Id(MsgUtil::UICtrlMsgType, "MM_CommonWindowUI_Open"));
    }
}

// The first part is the class, the second the message, and later parts are ignored, so
// "CtrlMsg.Game_Start.Ignored" still gives 11. Empty parts count: in "CtrlMsg..Game_Start" the
// second part is empty, which gives 0 even though a valid name follows.
TEST_F(MsgUtilTest, FullName2IdSplitsAtTheDots) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"CtrlMsg.Game_Start", 11},
        {"ModelMsg.Database_UpdateCredit", 2},
        {"UICtrlMsg.TopBarUI_CheckShowGift", 2230004},
        {"CtrlMsg.Game_Start.Ignored", 11},
        {"CtrlMsg.", 0},
        {".Game_Start", 0},
        {"CtrlMsg", 0},
        {"", 0},
        {"CtrlMsg..Game_Start", 0},
        {"ViewMsg.Game_Start", 0},
    };
    for (const auto& [fullName, id] : cases) {
        EXPECT_EQ(id, MsgUtil::FullName2Id(fullName)) << fullName;
    }
}

// The result carries the class in front of the message name, the same form FullName2Id takes. A
// miss is an empty optional here, not an empty string.
TEST_F(MsgUtilTest, Id2NameGivesTheFullNameOrNone) {
    const std::pair<uint32_t, std::optional<std::string>> appCases[] = {
        {2, "AppMsg.App_Quit"}, {1, "AppMsg.App_StartUp"}, {57, "AppMsg.WorldRaycast_EnableChange"},
        {0, std::nullopt},      {58, std::nullopt},
    };
    for (const auto& [id, name] : appCases) {
        EXPECT_EQ(name, MsgUtil::Id2Name("AppMsg", id)) << id;
    }
    EXPECT_EQ("CtrlMsg.MM_BackToMain", MsgUtil::Id2Name("CtrlMsg", 300008));
    EXPECT_EQ("UICtrlMsg.MM_CommonWindowUI_Open", MsgUtil::Id2Name("UICtrlMsg", 300008));
    EXPECT_EQ("CtrlMsg.BeInvited", MsgUtil::Id2Name(MsgUtil::CtrlMsgType, 19013));
    EXPECT_EQ("ChannelMsg.OnLoginBindToken", MsgUtil::Id2Name(MsgUtil::ChannelMsgType, 10001));
    EXPECT_EQ(std::nullopt, MsgUtil::Id2Name("CtrlMsg", 190000));   // a range base
    EXPECT_EQ(std::nullopt, MsgUtil::Id2Name("UICtrlMsg", 10041));  // unassigned
    EXPECT_EQ(std::nullopt, MsgUtil::Id2Name("ViewMsg", 1));
    // GameMsg is a known class, yet this id has no name in it; knowing the class is not enough for
    // a name.
    EXPECT_EQ(std::nullopt, MsgUtil::Id2Name("GameMsg", 130006));
    EXPECT_EQ(std::nullopt, MsgUtil::Id2Name(typeid(int), 1));
    EXPECT_EQ(0u, log.Count());
}

// Listens to a set of ids on each of the five synchronous buses that MsgUtil reaches and records
// which bus received which id, and whether the payload was null.
class MsgUtilDispatchTest : public MsgUtilTest {
  protected:
    // One delivery as a listener saw it. The defaulted equality lets a test compare the whole
    // vector, and with it the number and order of deliveries.
    struct Received {
        std::string bus;
        uint32_t id;
        bool isNull;
        bool operator==(const Received&) const = default;
    };

    // Only these four ids are heard; a test that dispatches another one would record nothing,
    // whatever the bus did. Id 0 is among them so that a name translated to 0 is seen when it is
    // sent.
    void SetUp() override {
        for (uint32_t id : {0u, 2u, 11u, 300008u}) {
            Listen<QuorelCore::AppDispatcher>("AppDispatcher", id);
            Listen<QuorelCore::CtrlDispatcher>("CtrlDispatcher", id);
            Listen<QuorelCore::UICtrlDispatcher>("UICtrlDispatcher", id);
            Listen<QuorelCore::ModelDispatcher>("ModelDispatcher", id);
            Listen<QuorelCore::GameDispatcher>("GameDispatcher", id);
        }
    }
    // The listeners capture this fixture, and without the clearing the buses would call into a
    // destroyed object in a later test.
    void TearDown() override {
        QuorelCore::AppDispatcher::Instance()->Clear();
        QuorelCore::CtrlDispatcher::Instance()->Clear();
        QuorelCore::UICtrlDispatcher::Instance()->Clear();
        QuorelCore::ModelDispatcher::Instance()->Clear();
        QuorelCore::GameDispatcher::Instance()->Clear();
    }

    // The bus name and id are copied into the closure because the parameters are gone by the time
    // a message arrives; the id recorded is therefore the one listened for.
    template <class Bus>
    void Listen(std::string bus, uint32_t id) {
        Bus::Instance()->AddListener(
            id,
            Bus::ListenerType::FromFunction([this, bus, id](const QuorelCore::Payload& payload) {
                received.push_back({bus, id, !payload.has_value()});
            }));
    }

    std::vector<Received> received;
};

TEST_F(MsgUtilDispatchTest, FullNameSendsTheIdWithANullPayloadOnTheClassBus) {
    MsgUtil::Dispatch("ModelMsg.Database_UpdateCredit");
    EXPECT_EQ(std::vector<Received>({{"ModelDispatcher", 2, true}}), received);
}

// Covers the overloads by class name and by type. They use different ids, 11 and 2, and the record
// is emptied between them, so neither can pass on what the other sent.
TEST_F(MsgUtilDispatchTest, EachClassNameReachesItsOwnBus) {
    const std::pair<const char*, const char*> routes[] = {
        {"AppMsg", "AppDispatcher"},       {"CtrlMsg", "CtrlDispatcher"},
        {"UICtrlMsg", "UICtrlDispatcher"}, {"ModelMsg", "ModelDispatcher"},
        {"GameMsg", "GameDispatcher"},
    };
    for (const auto& [className, bus] : routes) {
        received.clear();
        MsgUtil::Dispatch(className, 11);
        EXPECT_EQ(std::vector<Received>({{bus, 11, true}}), received) << className;
        received.clear();
        // The optional is dereferenced unchecked, which is valid only for class names that
        // GetTypeByClassName knows; a route added above must keep to those.
        MsgUtil::Dispatch(*MsgUtil::GetTypeByClassName(className), 2);
        EXPECT_EQ(std::vector<Received>({{bus, 2, true}}), received) << className;
    }
}

// Both messages have the number 300008, so only the class part of the name decides the bus.
TEST_F(MsgUtilDispatchTest, EqualNumbersOfCtrlAndUICtrlNeverMeet) {
    MsgUtil::Dispatch("CtrlMsg.MM_BackToMain");
    EXPECT_EQ(std::vector<Received>({{"CtrlDispatcher", 300008, true}}), received);
    received.clear();
    MsgUtil::Dispatch("UICtrlMsg.MM_CommonWindowUI_Open");
    EXPECT_EQ(std::vector<Received>({{"UICtrlDispatcher", 300008, true}}), received);
}

TEST_F(MsgUtilDispatchTest, OtherNamesSendNothing) {
    for (const char* className : {"ViewMsg", "GamePlayMsg", "appmsg", ""}) {
        MsgUtil::Dispatch(className, 2);
    }
    // "AppMsg" has no dot and sends nothing at all. That differs from a known class followed by an
    // unknown name, which sends 0, and the listeners on 0 would reveal the difference.
    for (const char* fullName : {"AppMsg", "ViewMsg.App_Quit", "", "."}) {
        MsgUtil::Dispatch(fullName);
    }
    MsgUtil::Dispatch(typeid(int), 2);
    MsgUtil::Dispatch(typeid(QuorelCore::ViewMsg), 2);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(0u, log.Count());
}

TEST_F(MsgUtilDispatchTest, AnUnknownIdNameStillSendsOnTheClassBus) {
    // The name is translated first; a name the class lacks translates to 0, which is sent.
    MsgUtil::Dispatch("CtrlMsg.NoSuchId");
    EXPECT_EQ(std::vector<Received>({{"CtrlDispatcher", 0, true}}), received);
}

// The queued classes are covered with the queued buses, which need the engine.
TEST_F(MsgUtilDispatchTest, BadgeIdsGoToTheBadgeBusOnly) {
    using QuorelCore::RedDotData;
    using QuorelCore::RedDotDispatcher;
    RedDotDispatcher* badges = RedDotDispatcher::Instance();
    // Asking for the badge creates it, and marking it gives the listener below a state to
    // recognise.
    badges->GetRedDot(2)->isRed = true;
    std::vector<uint32_t> told;
    for (uint32_t id : {2u, 11u}) {
        badges->AddListener(
            id, RedDotDispatcher::ListenerType::FromFunction([&told](const RedDotData& redDot) {
                EXPECT_TRUE(redDot.isRed);
                told.push_back(redDot.msgId);
            }));
    }
    // One dispatch by name and one by type, hence two entries of 2 in the result.
    MsgUtil::Dispatch("RedDotMsg", 2);
    MsgUtil::Dispatch(MsgUtil::RedDotMsgType, 2);
    // Id 11 has listeners but no badge, so there is nothing to tell them.
    MsgUtil::Dispatch("RedDotMsg", 11);
    EXPECT_EQ(std::vector<uint32_t>({2, 2}), told);
    EXPECT_TRUE(received.empty());
    // TearDown does not clear this bus, and its listeners refer to a local vector of this test.
    badges->Dispose();
}

}  // namespace
