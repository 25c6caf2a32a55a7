#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/msg/MsgField.h"

namespace QuorelCore {
class CtrlDispatcher;
}  // namespace QuorelCore

namespace ProjectApp {

#define PROJECTAPP_CTRL_MSG_NUMBERED(ID) \
    ID(UserConfiguration_Init)           \
    ID(Login_Succeed)                    \
    ID(Login_ReloginWaitDelay)           \
    ID(Login_ReloginWaitDelayEnd)        \
    ID(Login_ReloginSucceed)             \
    ID(Preferences_InitComplete)         \
    ID(Info_InitComplete)                \
    ID(Info_Updated)                     \
    ID(Game_StartReady)                  \
    ID(Game_StartBefore)                 \
    ID(Game_Start)                       \
    ID(Game_StartLater)                  \
    ID(WeakNetwork_LoginSucceed)         \
    ID(WeakNetwork_ShowConnectUI)        \
    ID(WeakNetworkUI_Click)              \
    ID(OfflineTime_Inform)               \
    ID(ModuleControl_Update)             \
    ID(GameData_InitComplete)            \
    ID(IAP_ClickPurchaseGoods)           \
    ID(IAP_ClickPurchaseSubscribe)       \
    ID(IAP_PurchaseGoods)                \
    ID(IAP_PurchaseSubscribe)            \
    ID(HeartBeat_UpdateServerCurrTime)   \
    ID(NetTimer_InitComplete)            \
    ID(Module_InviteCountChange)         \
    ID(Module_GiftSwitchChange)          \
    ID(Module_RankCommissionChange)

#define PROJECTAPP_CTRL_MSG_CONSTANTS(ID)                                 \
    /* General game events; BeInvited has five digits, below the range */ \
    ID(BeInvited, 19013)                                                  \
    ID(NewDays, CtrlMsg_Default + 1)                                      \
    ID(NewMonth, CtrlMsg_Default + 2)                                     \
    ID(ClaimTaskAchievement, CtrlMsg_Default + 3)                         \
    ID(UpdataTaskAchivenmentUI, CtrlMsg_Default + 4)                      \
    ID(BindLoginTokenFinish, CtrlMsg_Default + 5)                         \
    ID(BindMobileFinish, CtrlMsg_Default + 6)                             \
    ID(InvitedSuccess, CtrlMsg_Default + 7)                               \
    ID(DailyChallengeStart, CtrlMsg_Default + 8)                          \
    ID(DailyChallengeFinish, CtrlMsg_Default + 9)                         \
    ID(DailyChallengeWin, CtrlMsg_Default + 10)                           \
    ID(DailyChallengeLose, CtrlMsg_Default + 11)                          \
    ID(AddBroadcast, CtrlMsg_Default + 12)                                \
    ID(EnableReconect, CtrlMsg_Default + 13)                              \
    ID(EnableBroadcast, CtrlMsg_Default + 14)                             \
    ID(NextGameStartProcess, CtrlMsg_Default + 15)                        \
    ID(GameStartProcessFinish, CtrlMsg_Default + 16)                      \
    ID(OpenNormalView, CtrlMsg_Default + 17)                              \
    ID(SetRewardConst, CtrlMsg_Default + 18)                              \
    ID(EnableBasicInfo, CtrlMsg_Default + 19)                             \
    ID(GameStartProcess, CtrlMsg_Default + 20)                            \
    ID(DisposeDailyPerferences, CtrlMsg_Default + 21)                     \
    ID(ServerNewDays, CtrlMsg_Default + 22)                               \
    ID(UpdateTaskDic, CtrlMsg_Default + 23)                               \
    /* Raffle; offset 4 is unassigned */                                  \
    ID(InitRafflePopupsProcess, CtrlMsg_Raffle + 1)                       \
    ID(NextRafflePopupsProcess, CtrlMsg_Raffle + 2)                       \
    ID(RafflePopupsProcessFinish, CtrlMsg_Raffle + 3)                     \
    ID(FreshRaffleExtraInfo, CtrlMsg_Raffle + 5)                          \
    ID(FreshRaffleHistoryInfo, CtrlMsg_Raffle + 6)                        \
    ID(BuyTicketMsg, CtrlMsg_Raffle + 7)                                  \
    ID(FreshRaffleInfoMsg, CtrlMsg_Raffle + 8)                            \
    ID(GetFreeOrADTicketMsg, CtrlMsg_Raffle + 9)                          \
    ID(GetRaffleRewardMsg, CtrlMsg_Raffle + 10)                           \
    ID(ReqRaffleBasicInfo, CtrlMsg_Raffle + 11)                           \
    ID(ReqRaffleExtraInfo, CtrlMsg_Raffle + 12)                           \
    ID(ReqRaffleHistoryInfo, CtrlMsg_Raffle + 13)                         \
    /* Game-start pop-up steps */                                         \
    ID(OpenCheckIn, CtrlMsg_UI + 1)                                       \
    ID(OpenOffline, CtrlMsg_UI + 2)                                       \
    ID(OpenSubscribe, CtrlMsg_UI + 3)                                     \
    ID(OpenReferralCode, CtrlMsg_UI + 4)                                  \
    ID(OpenSpin, CtrlMsg_UI + 5)                                          \
    ID(OpenSetting, CtrlMsg_UI + 6)                                       \
    ID(OpenRaffle, CtrlMsg_UI + 7)                                        \
    ID(OpenRaffleRules, CtrlMsg_UI + 8)                                   \
    ID(OpenRaffleReward, CtrlMsg_UI + 9)                                  \
    /* Money module */                                                    \
    ID(MM_NewDayStart, MBase + 2)                                         \
    ID(MM_EnterCoreGame, MBase + 4)                                       \
    ID(MM_ExitCoreGame, MBase + 5)                                        \
    ID(MM_EnterSpinGame, MBase + 6)                                       \
    ID(MM_ExitSpinGame, MBase + 7)                                        \
    ID(MM_BackToMain, MBase + 8)                                          \
    ID(MM_TryQuitApp, MBase + 9)                                          \
    ID(MM_CreditUpdate, MBase + 10)                                       \
    ID(MM_AutoUpdateCredit, MBase + 11)                                   \
    ID(MM_AutoUpdateVip, MBase + 12)                                      \
    ID(MM_AutoUpdateBackState, MBase + 13)                                \
    ID(MM_AutoUpdateIphoneState, MBase + 14)                              \
    ID(MM_UpdatePhone, MBase + 15)                                        \
    ID(MM_UpdateTask, MBase + 16)                                         \
    ID(MM_GameVipState, MBase + 17)                                       \
    ID(MM_BackBtn, MBase + 18)                                            \
    ID(Module_UpdatePPK, MBase + 19)                                      \
    ID(Update_Time, MBase + 20)

// Ids of the controller bus: game flow, login, preferences ready, money and activity events.
// The numbered ids all lie below the constant ranges.
struct CtrlMsg {
    using Dispatcher = QuorelCore::CtrlDispatcher;

    static constexpr std::string_view NAME = "CtrlMsg";
    static constexpr uint32_t BASE = 0;

    // Range bases; they are no ids themselves.
    static constexpr uint32_t CtrlMsg_Default = 190000;
    static constexpr uint32_t CtrlMsg_Raffle = 191000;
    static constexpr uint32_t CtrlMsg_Redeem = 192000;
    static constexpr uint32_t CtrlMsg_UI = 195000;
    static constexpr uint32_t MBase = 300000;
    static constexpr uint32_t MExtra = 350000;

    enum class NumberedOrder : uint32_t { PROJECTAPP_CTRL_MSG_NUMBERED(QUOREL_MSG_ORDER) Count };
    static constexpr uint32_t Cursor_BASE = BASE + static_cast<uint32_t>(NumberedOrder::Count);
    PROJECTAPP_CTRL_MSG_NUMBERED(QUOREL_MSG_NUMBERED_ID)
    PROJECTAPP_CTRL_MSG_CONSTANTS(QUOREL_MSG_CONSTANT_ID)

    static constexpr auto Fields =
        std::to_array<QuorelCore::MsgField>({PROJECTAPP_CTRL_MSG_NUMBERED(QUOREL_MSG_FIELD)
                                                 PROJECTAPP_CTRL_MSG_CONSTANTS(QUOREL_MSG_FIELD)});
};

#undef PROJECTAPP_CTRL_MSG_NUMBERED
#undef PROJECTAPP_CTRL_MSG_CONSTANTS

}  // namespace ProjectApp
