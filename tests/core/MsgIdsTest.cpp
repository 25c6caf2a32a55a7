#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/msg/AppMsg.h"
#include "core/msg/ChannelMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/GameMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/msg/ModelMsg.h"
#include "core/msg/RedDotMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/msg/ViewMsg.h"

namespace {

using ProjectApp::ChannelMsg;
using ProjectApp::CtrlMsg;
using ProjectApp::ModelMsg;
using ProjectApp::UICtrlMsg;
using QuorelCore::AppMsg;
using QuorelCore::ChannelRawMsg;
using QuorelCore::GameMsg;
using QuorelCore::MainThreadMsg;
using QuorelCore::MsgField;
using QuorelCore::RedDotMsg;
using QuorelCore::ViewMsg;

// Ids are constants: usable where the language needs one, such as a case label.
static_assert(AppMsg::App_Quit == 2);
static_assert(CtrlMsg::Game_Start == 11);
static_assert(UICtrlMsg::C_OpenReconnectUI == 10005);

struct IdCase {
    const char* name;
    uint32_t actual;
    uint32_t expected;
};

// The first and last id of every numbered class and of every constant range, and the ids whose
// numbers break a range's pattern.
const IdCase kIdCases[] = {
    {"AppMsg.App_StartUp", AppMsg::App_StartUp, 1},
    {"AppMsg.App_Quit", AppMsg::App_Quit, 2},
    {"AppMsg.UI_ShowPlatformTipsUI", AppMsg::UI_ShowPlatformTipsUI, 23},
    {"AppMsg.TcpServer_HeatBeatOverTime", AppMsg::TcpServer_HeatBeatOverTime, 30},
    {"AppMsg.Net_StateUpdate", AppMsg::Net_StateUpdate, 40},
    {"AppMsg.UIEvent_ClickUp", AppMsg::UIEvent_ClickUp, 52},
    {"AppMsg.WorldRaycast_EnableChange", AppMsg::WorldRaycast_EnableChange, 57},
    {"MainThreadMsg.App_Focus_True", MainThreadMsg::App_Focus_True, 1},
    {"MainThreadMsg.App_Pause_False", MainThreadMsg::App_Pause_False, 2},
    {"ModelMsg.Database_UpdateUSD", ModelMsg::Database_UpdateUSD, 1},
    {"ModelMsg.Database_UpdateSpecCoin", ModelMsg::Database_UpdateSpecCoin, 4},
    {"CtrlMsg.UserConfiguration_Init", CtrlMsg::UserConfiguration_Init, 1},
    {"CtrlMsg.Game_Start", CtrlMsg::Game_Start, 11},
    {"CtrlMsg.Module_RankCommissionChange", CtrlMsg::Module_RankCommissionChange, 27},
    {"CtrlMsg.BeInvited", CtrlMsg::BeInvited, 19013},
    {"CtrlMsg.NewDays", CtrlMsg::NewDays, 190001},
    {"CtrlMsg.EnableReconect", CtrlMsg::EnableReconect, 190013},
    {"CtrlMsg.UpdateTaskDic", CtrlMsg::UpdateTaskDic, 190023},
    {"CtrlMsg.InitRafflePopupsProcess", CtrlMsg::InitRafflePopupsProcess, 191001},
    {"CtrlMsg.RafflePopupsProcessFinish", CtrlMsg::RafflePopupsProcessFinish, 191003},
    {"CtrlMsg.FreshRaffleExtraInfo", CtrlMsg::FreshRaffleExtraInfo, 191005},
    {"CtrlMsg.ReqRaffleHistoryInfo", CtrlMsg::ReqRaffleHistoryInfo, 191013},
    {"CtrlMsg.OpenCheckIn", CtrlMsg::OpenCheckIn, 195001},
    {"CtrlMsg.OpenRaffleReward", CtrlMsg::OpenRaffleReward, 195009},
    {"CtrlMsg.MM_NewDayStart", CtrlMsg::MM_NewDayStart, 300002},
    {"CtrlMsg.MM_EnterCoreGame", CtrlMsg::MM_EnterCoreGame, 300004},
    {"CtrlMsg.MM_BackToMain", CtrlMsg::MM_BackToMain, 300008},
    {"CtrlMsg.Update_Time", CtrlMsg::Update_Time, 300020},
    {"UICtrlMsg.UpdateUI_ShowNeed", UICtrlMsg::UpdateUI_ShowNeed, 1},
    {"UICtrlMsg.ReconnectUI_Open", UICtrlMsg::ReconnectUI_Open, 4},
    {"UICtrlMsg.UpdateUI_ShowUpdate", UICtrlMsg::UpdateUI_ShowUpdate, 151},
    {"UICtrlMsg.UpdateUI_PpCardRedeemHistory", UICtrlMsg::UpdateUI_PpCardRedeemHistory, 259},
    {"UICtrlMsg.UpdateUI_CreditBalance", UICtrlMsg::UpdateUI_CreditBalance, 308},
    {"UICtrlMsg.C_OpenBroadcastUI", UICtrlMsg::C_OpenBroadcastUI, 10001},
    {"UICtrlMsg.C_OpenReconnectUI", UICtrlMsg::C_OpenReconnectUI, 10005},
    {"UICtrlMsg.ActivityUI_Close", UICtrlMsg::ActivityUI_Close, 10040},
    {"UICtrlMsg.C_OpenRedeemUI", UICtrlMsg::C_OpenRedeemUI, 10043},
    {"UICtrlMsg.C_OpenTipsUI", UICtrlMsg::C_OpenTipsUI, 10051},
    {"UICtrlMsg.GetVerifyCodeUI_Refresh", UICtrlMsg::GetVerifyCodeUI_Refresh, 10071},
    {"UICtrlMsg.PPRedeemUI_Close", UICtrlMsg::PPRedeemUI_Close, 10075},
    {"UICtrlMsg.CongratulationUI_Open", UICtrlMsg::CongratulationUI_Open, 10141},
    {"UICtrlMsg.CongratulationUI_Close", UICtrlMsg::CongratulationUI_Close, 10142},
    {"UICtrlMsg.OpenReconnectFunc", UICtrlMsg::OpenReconnectFunc, 11001},
    {"UICtrlMsg.SetPayPalTrialButtonDisplay", UICtrlMsg::SetPayPalTrialButtonDisplay, 11003},
    {"UICtrlMsg.MM_ConsumeCoinUI_Open", UICtrlMsg::MM_ConsumeCoinUI_Open, 300007},
    {"UICtrlMsg.MM_CommonWindowUI_Open", UICtrlMsg::MM_CommonWindowUI_Open, 300008},
    {"UICtrlMsg.MM_ChristmasActivityUI_Close", UICtrlMsg::MM_ChristmasActivityUI_Close, 300070},
    {"UICtrlMsg.MM_PassLevelRewardUI_Close", UICtrlMsg::MM_PassLevelRewardUI_Close, 300105},
    {"UICtrlMsg.MM_ConsumeCoinUI_Close", UICtrlMsg::MM_ConsumeCoinUI_Close, 350007},
    {"UICtrlMsg.MM_DailyTaskUI_Finish", UICtrlMsg::MM_DailyTaskUI_Finish, 350013},
    {"UICtrlMsg.TopBarUI_Open", UICtrlMsg::TopBarUI_Open, 1230001},
    {"UICtrlMsg.LongTermRewardReach", UICtrlMsg::LongTermRewardReach, 1230028},
    {"UICtrlMsg.TopBarUI_CheckShowGift", UICtrlMsg::TopBarUI_CheckShowGift, 2230004},
    {"UICtrlMsg.GameSettingUI_AskRestart", UICtrlMsg::GameSettingUI_AskRestart, 2230015},
    {"UICtrlMsg.EncourageUI_Open", UICtrlMsg::EncourageUI_Open, 1240001},
    {"UICtrlMsg.EncourageUI_ActivePassAni", UICtrlMsg::EncourageUI_ActivePassAni, 1240007},
    {"UICtrlMsg.C_IndexTipsUI", UICtrlMsg::C_IndexTipsUI, 19921130},
    {"UICtrlMsg.ChristmasActivityUI_Open", UICtrlMsg::ChristmasActivityUI_Open, 19921196},
    {"UICtrlMsg.ChristmasActivityUI_Close", UICtrlMsg::ChristmasActivityUI_Close, 19921197},
    {"ChannelRawMsg.ReportError", ChannelRawMsg::ReportError, 1},
    {"ChannelRawMsg.NetworkStatusChanged_False", ChannelRawMsg::NetworkStatusChanged_False, 7},
    {"ChannelRawMsg.OnBillingSubscribePurchased", ChannelRawMsg::OnBillingSubscribePurchased, 19},
    {"ChannelMsg.OnLoginBindToken", ChannelMsg::OnLoginBindToken, 10001},
    {"ChannelMsg.OnBillingSubscribePurchased", ChannelMsg::OnBillingSubscribePurchased, 10003},
};

TEST(MsgIdsTest, IdsHaveTheirCatalogueNumbers) {
    for (const IdCase& c : kIdCases) {
        EXPECT_EQ(c.expected, c.actual) << c.name;
    }
}

TEST(MsgIdsTest, RangeBasesKeepTheirValues) {
    EXPECT_EQ(190000u, CtrlMsg::CtrlMsg_Default);
    EXPECT_EQ(191000u, CtrlMsg::CtrlMsg_Raffle);
    EXPECT_EQ(192000u, CtrlMsg::CtrlMsg_Redeem);
    EXPECT_EQ(195000u, CtrlMsg::CtrlMsg_UI);
    EXPECT_EQ(300000u, CtrlMsg::MBase);
    EXPECT_EQ(350000u, CtrlMsg::MExtra);
    EXPECT_EQ(10000u, UICtrlMsg::BASE_CommonUI);
    EXPECT_EQ(11000u, UICtrlMsg::CtrlMsg_CommonEvent);
    EXPECT_EQ(300000u, UICtrlMsg::MBase);
    EXPECT_EQ(350000u, UICtrlMsg::MExtra);
    EXPECT_EQ(1230000u, UICtrlMsg::GBase);
    EXPECT_EQ(2230000u, UICtrlMsg::GExtra);
    EXPECT_EQ(1240000u, UICtrlMsg::GBase_DROVIK);
    EXPECT_EQ(19921129u, UICtrlMsg::BASE_Christmas);
}

// What the numbering of a class must give: its first ids, in declaration order, count up from
// BASE + 1 to the final counter, and every constant id lies above them.
struct NumberingCase {
    const char* className;
    std::string_view name;
    uint32_t base;
    uint32_t cursor;
    std::span<const MsgField> fields;
    uint32_t numberedCount;
};

const NumberingCase kNumberingCases[] = {
    {"AppMsg", AppMsg::NAME, AppMsg::BASE, AppMsg::Cursor_BASE, AppMsg::Fields, 57},
    {"MainThreadMsg", MainThreadMsg::NAME, MainThreadMsg::BASE, MainThreadMsg::Cursor_BASE,
     MainThreadMsg::Fields, 2},
    {"ModelMsg", ModelMsg::NAME, ModelMsg::BASE, ModelMsg::Cursor_BASE, ModelMsg::Fields, 4},
    {"CtrlMsg", CtrlMsg::NAME, CtrlMsg::BASE, CtrlMsg::Cursor_BASE, CtrlMsg::Fields, 27},
    {"UICtrlMsg", UICtrlMsg::NAME, UICtrlMsg::BASE, UICtrlMsg::Cursor_BASE, UICtrlMsg::Fields, 4},
    {"ChannelRawMsg", ChannelRawMsg::NAME, ChannelRawMsg::BASE, ChannelRawMsg::Cursor_BASE,
     ChannelRawMsg::Fields, 19},
    {"ChannelMsg", ChannelMsg::NAME, ChannelMsg::BASE, ChannelMsg::Cursor_BASE, ChannelMsg::Fields,
     3},
    {"ViewMsg", ViewMsg::NAME, ViewMsg::BASE, ViewMsg::Cursor_BASE, ViewMsg::Fields, 0},
    {"GameMsg", GameMsg::NAME, GameMsg::BASE, GameMsg::Cursor_BASE, GameMsg::Fields, 0},
    {"RedDotMsg", RedDotMsg::NAME, RedDotMsg::BASE, RedDotMsg::Cursor_BASE, RedDotMsg::Fields, 0},
};

TEST(MsgIdsTest, NumberedIdsCountUpFromBaseInDeclarationOrder) {
    for (const NumberingCase& c : kNumberingCases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(c.className, c.name);
        EXPECT_EQ(c.base + c.numberedCount, c.cursor);
        ASSERT_GE(c.fields.size(), c.numberedCount);
        for (uint32_t i = 0; i < c.numberedCount; ++i) {
            EXPECT_EQ(c.base + 1 + i, c.fields[i].id) << c.fields[i].name;
        }
        for (size_t i = c.numberedCount; i < c.fields.size(); ++i) {
            EXPECT_GT(c.fields[i].id, c.cursor) << c.fields[i].name;
        }
    }
}

TEST(MsgIdsTest, NoTwoIdsOfOneClassShareANumberOrAName) {
    for (const NumberingCase& c : kNumberingCases) {
        std::set<uint32_t> ids;
        std::set<std::string_view> names;
        for (const MsgField& field : c.fields) {
            EXPECT_TRUE(ids.insert(field.id).second) << c.className << "." << field.name;
            EXPECT_TRUE(names.insert(field.name).second) << c.className << "." << field.name;
        }
    }
}

TEST(MsgIdsTest, FieldTableNamesEachIdAfterItsField) {
    auto idOf = [](std::span<const MsgField> fields, std::string_view name) -> int64_t {
        auto found = std::find_if(fields.begin(), fields.end(),
                                  [&](const MsgField& f) { return f.name == name; });
        return found == fields.end() ? -1 : int64_t{found->id};
    };
    EXPECT_EQ(AppMsg::App_Quit, idOf(AppMsg::Fields, "App_Quit"));
    EXPECT_EQ(CtrlMsg::BeInvited, idOf(CtrlMsg::Fields, "BeInvited"));
    EXPECT_EQ(UICtrlMsg::GameSettingUI_AskRestart,
              idOf(UICtrlMsg::Fields, "GameSettingUI_AskRestart"));
    // Range bases and counters are no ids.
    EXPECT_EQ(-1, idOf(CtrlMsg::Fields, "MBase"));
    EXPECT_EQ(-1, idOf(CtrlMsg::Fields, "Cursor_BASE"));
    EXPECT_EQ(-1, idOf(UICtrlMsg::Fields, "BASE_Christmas"));
}

// How many ids each constant range holds; a range base with no ids holds none.
struct RangeCase {
    const char* range;
    std::span<const MsgField> fields;
    uint32_t from;
    uint32_t to;  // exclusive
    size_t count;
};

const RangeCase kRangeCases[] = {
    {"CtrlMsg below the ranges (BeInvited)", CtrlMsg::Fields, 28, 190000, 1},
    {"CtrlMsg_Default", CtrlMsg::Fields, 190000, 191000, 23},
    {"CtrlMsg_Raffle", CtrlMsg::Fields, 191000, 192000, 12},
    {"CtrlMsg_Redeem", CtrlMsg::Fields, 192000, 195000, 0},
    {"CtrlMsg_UI", CtrlMsg::Fields, 195000, 300000, 9},
    {"CtrlMsg MBase", CtrlMsg::Fields, 300000, 350000, 18},
    {"CtrlMsg MExtra", CtrlMsg::Fields, 350000, UINT32_MAX, 0},
    {"UICtrlMsg refresh notices", UICtrlMsg::Fields, 5, 10000, 21},
    {"BASE_CommonUI", UICtrlMsg::Fields, 10000, 11000, 75},
    {"CtrlMsg_CommonEvent", UICtrlMsg::Fields, 11000, 300000, 3},
    {"UICtrlMsg MBase", UICtrlMsg::Fields, 300000, 350000, 87},
    {"UICtrlMsg MExtra", UICtrlMsg::Fields, 350000, 1230000, 3},
    {"GBase", UICtrlMsg::Fields, 1230000, 1240000, 28},
    {"GBase_DROVIK", UICtrlMsg::Fields, 1240000, 2230000, 7},
    {"GExtra", UICtrlMsg::Fields, 2230000, 19921129, 2},
    {"BASE_Christmas", UICtrlMsg::Fields, 19921129, UINT32_MAX, 3},
};

TEST(MsgIdsTest, EachConstantRangeHoldsItsIds) {
    for (const RangeCase& c : kRangeCases) {
        auto count = std::count_if(c.fields.begin(), c.fields.end(), [&](const MsgField& f) {
            return f.id >= c.from && f.id < c.to;
        });
        EXPECT_EQ(c.count, static_cast<size_t>(count)) << c.range;
    }
}

// Both classes number their first ids 1, 2, 3 ...; beyond those, only these constants coincide.
TEST(MsgIdsTest, CtrlAndUICtrlConstantsShareOnlyTheseNumbers) {
    std::set<uint32_t> ctrlConstants;
    for (const MsgField& field : CtrlMsg::Fields) {
        if (field.id > CtrlMsg::Cursor_BASE) {
            ctrlConstants.insert(field.id);
        }
    }
    std::vector<uint32_t> shared;
    for (const MsgField& field : UICtrlMsg::Fields) {
        if (field.id > UICtrlMsg::Cursor_BASE && ctrlConstants.count(field.id) > 0) {
            shared.push_back(field.id);
        }
    }
    std::sort(shared.begin(), shared.end());
    const std::vector<uint32_t> expected{300007, 300008, 300009, 300010, 300011,
                                         300012, 300013, 300018, 300019};
    EXPECT_EQ(expected, shared);
}

}  // namespace
