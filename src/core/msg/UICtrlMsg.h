/*
 * Builds the id table of the screen-controller bus at compile time from two macro lists. One list
 * holds bare names that are numbered by position; the other pairs each name with a fixed number or
 * with a range base plus an offset. UICtrlMsg expands them in turn: into NumberedOrder, which
 * counts the bare names, then into the ids, and last into Fields, the table over both lists. A new
 * id therefore takes one list entry and no second edit. The bases must stay above the expansions
 * that use them, and both lists are undefined at the end, so including files cannot expand them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/msg/MsgField.h"

namespace QuorelCore {
// Named here just for the Dispatcher alias, where an incomplete type is enough, so this header
// need not include the dispatcher. Code that reaches members through UICtrlMsg::Dispatcher has to
// include the full class itself. The declaration sits in QuorelCore on purpose: the same line
// inside ProjectApp would declare a second, unrelated class, and the alias would no longer name
// the bus.
class UICtrlDispatcher;
}  // namespace QuorelCore

namespace ProjectApp {

// The order of this list is data, since a name's place decides its number. UpdateUI_ShowNeed
// stands at position 0 and ReconnectUI_Open at 3. A name inserted before MumWaitUI_Open would push
// that one from 2 to 3 and ReconnectUI_Open from 3 to 4; code using the names follows at the next
// build, but a number written down elsewhere does not. Appending at the end leaves the existing
// positions alone. ID is the macro to apply to each name, and since no commas stand between the
// entries, the macro passed in must bring its own separator.
#define PROJECTAPP_UICTRL_MSG_NUMBERED(ID) \
    ID(UpdateUI_ShowNeed)                  \
    ID(UpdateUI_ShowMust)                  \
    ID(MumWaitUI_Open)                     \
    ID(ReconnectUI_Open)

// The second argument is pasted as text and evaluated where the list is expanded, which is why it
// can use bases declared further down. Notes between the entries must be block comments: the
// backslashes join all lines into one, so a line comment would swallow the rest of the list. A
// close id cannot be computed from its open id. In the common range opens are odd up to +69, but
// GetVerifyCodeUI_Refresh takes +71, so VerifyCodeUI_Open is +72 and PPRedeemUI_Open +74;
// CongratulationUI_Open is odd again at +141.
#define PROJECTAPP_UICTRL_MSG_CONSTANTS(ID)                                     \
    /* Refresh notices without a base constant */                               \
    ID(UpdateUI_ShowUpdate, 151)                                                \
    ID(UpdateUI_CloseUpdate, 152)                                               \
    ID(UpdateUI_GiftSwitch, 201)                                                \
    ID(UpdateUI_ShowOneMmPage, 206)                                             \
    ID(UpdateUI_closeOneMmPage, 207)                                            \
    ID(UpdateUI_CloseAllMmPage, 208)                                            \
    ID(UpdateUI_GiftCardUpdateCredit, 251)                                      \
    ID(UpdateUI_GiftCardUpdateFetchCount, 252)                                  \
    ID(UpdateUI_GiftCardFetchSuccessSource, 253)                                \
    ID(UpdateUI_PpCardEnableList, 256)                                          \
    ID(UpdateUI_PpCardInventoryStatus, 257)                                     \
    ID(UpdateUI_PpCardRedeemStatus, 258)                                        \
    ID(UpdateUI_PpCardRedeemHistory, 259)                                       \
    ID(UpdateUI_InviteConfig, 301)                                              \
    ID(UpdateUI_InviteInfo, 302)                                                \
    ID(UpdateUI_BeInviteStatus, 303)                                            \
    ID(UpdateUI_RedeemCountryList, 304)                                         \
    ID(UpdateUI_RedeemGiftList, 305)                                            \
    ID(UpdateUI_RedeemResult, 306)                                              \
    ID(UpdateUI_GiftBalance, 307)                                               \
    ID(UpdateUI_CreditBalance, 308)                                             \
    /* Common screens: open odd, close even; 41 and 42 are unassigned */        \
    ID(C_OpenBroadcastUI, BASE_CommonUI + 1)                                    \
    ID(C_CloseBroadcastUI, BASE_CommonUI + 2)                                   \
    ID(C_OpenCheckInUI, BASE_CommonUI + 3)                                      \
    ID(C_CloseCheckInUI, BASE_CommonUI + 4)                                     \
    ID(C_OpenReconnectUI, BASE_CommonUI + 5)                                    \
    ID(C_CloseReconnectUI, BASE_CommonUI + 6)                                   \
    ID(C_OpenUpdataUI, BASE_CommonUI + 7)                                       \
    ID(C_CloseUpdateUI, BASE_CommonUI + 8)                                      \
    ID(C_OpenFeedBackUI, BASE_CommonUI + 9)                                     \
    ID(C_CloseFeedBackUI, BASE_CommonUI + 10)                                   \
    ID(C_OpenRateUsUI, BASE_CommonUI + 11)                                      \
    ID(C_CloseRateUsUI, BASE_CommonUI + 12)                                     \
    ID(C_OpenFullRateUI, BASE_CommonUI + 13)                                    \
    ID(C_CloseFullRateUI, BASE_CommonUI + 14)                                   \
    ID(C_OpenInviteUI, BASE_CommonUI + 15)                                      \
    ID(C_CloseInviteUI, BASE_CommonUI + 16)                                     \
    ID(C_OpenReferralCodeUI, BASE_CommonUI + 17)                                \
    ID(C_CloseReferralCodeUI, BASE_CommonUI + 18)                               \
    ID(C_OpenRaffleUI, BASE_CommonUI + 19)                                      \
    ID(C_CloseRaffleUI, BASE_CommonUI + 20)                                     \
    ID(C_OpenLotteryRankUI, BASE_CommonUI + 21)                                 \
    ID(C_CloseLotteryRankUI, BASE_CommonUI + 22)                                \
    ID(C_OpenRaffleRewardUI, BASE_CommonUI + 23)                                \
    ID(C_CloseRaffleRewardUI, BASE_CommonUI + 24)                               \
    ID(C_OpenLoginUI, BASE_CommonUI + 25)                                       \
    ID(C_CloseLoginUI, BASE_CommonUI + 26)                                      \
    ID(C_OpenTaskAchievementUI, BASE_CommonUI + 27)                             \
    ID(C_CloseTaskAchievementUI, BASE_CommonUI + 28)                            \
    ID(C_OpenRewardTrasitionUI, BASE_CommonUI + 29)                             \
    ID(C_CloseRewardTrasitionUI, BASE_CommonUI + 30)                            \
    ID(C_OpenWakeUpUI, BASE_CommonUI + 31)                                      \
    ID(C_CloseWakeUpUI, BASE_CommonUI + 32)                                     \
    ID(C_OpenWakeUpRuleUI, BASE_CommonUI + 33)                                  \
    ID(C_CloseWakeUpRuleUI, BASE_CommonUI + 34)                                 \
    ID(BasicInfoUI_Open, BASE_CommonUI + 35)                                    \
    ID(BasicInfoUI_Close, BASE_CommonUI + 36)                                   \
    ID(GameLoadingUI_Open, BASE_CommonUI + 37)                                  \
    ID(GameLoadingUI_Close, BASE_CommonUI + 38)                                 \
    ID(ActivityUI_Open, BASE_CommonUI + 39)                                     \
    ID(ActivityUI_Close, BASE_CommonUI + 40)                                    \
    ID(C_OpenRedeemUI, BASE_CommonUI + 43)                                      \
    ID(C_CloseRedeemUI, BASE_CommonUI + 44)                                     \
    ID(C_OpenCashLoginUI, BASE_CommonUI + 45)                                   \
    ID(C_CloseCashLoginUI, BASE_CommonUI + 46)                                  \
    ID(C_OpenGiftWalletUI, BASE_CommonUI + 47)                                  \
    ID(C_CloseGiftWalletUI, BASE_CommonUI + 48)                                 \
    ID(Ctrl_LoadingOpen, BASE_CommonUI + 49)                                    \
    ID(Ctrl_LoadingClose, BASE_CommonUI + 50)                                   \
    ID(C_OpenTipsUI, BASE_CommonUI + 51)                                        \
    ID(C_CloseTipsUI, BASE_CommonUI + 52)                                       \
    ID(WaterMaskUI_Open, BASE_CommonUI + 53)                                    \
    ID(WaterMaskUI_Close, BASE_CommonUI + 54)                                   \
    ID(TicketBannerUI_Open, BASE_CommonUI + 55)                                 \
    ID(TicketBannerUI_Close, BASE_CommonUI + 56)                                \
    ID(RaffleRulesUI_Open, BASE_CommonUI + 57)                                  \
    ID(RaffleRulesUI_Close, BASE_CommonUI + 58)                                 \
    ID(PayPalTrialUI_Open, BASE_CommonUI + 59)                                  \
    ID(PayPalTrialUI_Close, BASE_CommonUI + 60)                                 \
    ID(PayPalTrialFriendsUI_Open, BASE_CommonUI + 61)                           \
    ID(PayPalTrialFriendsUI_Close, BASE_CommonUI + 62)                          \
    ID(GPCardCongratulationUI_Open, BASE_CommonUI + 63)                         \
    ID(GPCardCongratulationUI_Close, BASE_CommonUI + 64)                        \
    ID(GPCardExchangeUI_Open, BASE_CommonUI + 65)                               \
    ID(GPCardExchangeUI_Close, BASE_CommonUI + 66)                              \
    ID(GetVerifyCodeUI_Open, BASE_CommonUI + 67)                                \
    ID(GetVerifyCodeUI_Close, BASE_CommonUI + 68)                               \
    ID(CountryListDialogUI_Open, BASE_CommonUI + 69)                            \
    ID(CountryListDialogUI_Close, BASE_CommonUI + 70)                           \
    ID(GetVerifyCodeUI_Refresh, BASE_CommonUI + 71)                             \
    ID(VerifyCodeUI_Open, BASE_CommonUI + 72)                                   \
    ID(VerifyCodeUI_Close, BASE_CommonUI + 73)                                  \
    ID(PPRedeemUI_Open, BASE_CommonUI + 74)                                     \
    ID(PPRedeemUI_Close, BASE_CommonUI + 75)                                    \
    ID(CongratulationUI_Open, BASE_CommonUI + 141)                              \
    ID(CongratulationUI_Close, BASE_CommonUI + 142)                             \
    /* Common events */                                                         \
    ID(OpenReconnectFunc, CtrlMsg_CommonEvent + 1)                              \
    ID(CloseReconnectFunc, CtrlMsg_CommonEvent + 2)                             \
    ID(SetPayPalTrialButtonDisplay, CtrlMsg_CommonEvent + 3)                    \
    /* Money-module screens, with second ids of the same screens from MExtra */ \
    ID(MM_ConsumeCoinUI_Open, MBase + 7)                                        \
    ID(MM_CommonWindowUI_Open, MBase + 8)                                       \
    ID(MM_CommonWindowUI_Close, MBase + 9)                                      \
    ID(MM_GpCardWindowUI_Open, MBase + 10)                                      \
    ID(MM_GpCardWindowUI_Close, MBase + 11)                                     \
    ID(MM_DailyTaskUI_Open, MBase + 12)                                         \
    ID(MM_DailyTaskUI_Close, MBase + 13)                                        \
    ID(MM_SpinUI_Open, MBase + 18)                                              \
    ID(MM_SpinUI_Close, MBase + 19)                                             \
    ID(MM_SignInUI_Open, MBase + 21)                                            \
    ID(MM_SignInUI_Close, MBase + 22)                                           \
    ID(MM_TitleBarUI_Open, MBase + 23)                                          \
    ID(MM_TitleBarUI_Close, MBase + 24)                                         \
    ID(MM_TitleBarUI_SetStatus, MBase + 25)                                     \
    ID(MM_ProfileUI_Open, MBase + 28)                                           \
    ID(MM_ProfileUI_Close, MBase + 29)                                          \
    ID(MM_SettingUI_Open, MBase + 30)                                           \
    ID(MM_SettingUI_Close, MBase + 31)                                          \
    ID(MM_SpecialOffersUI_Open, MBase + 32)                                     \
    ID(MM_SpecialOffersUI_Close, MBase + 33)                                    \
    ID(MM_BalanceUI_Open, MBase + 34)                                           \
    ID(MM_BalanceUI_Close, MBase + 35)                                          \
    ID(MM_ContactUsUI_Open, MBase + 38)                                         \
    ID(MM_ContactUsUI_Close, MBase + 39)                                        \
    ID(MM_CommonMaskUI_Open, MBase + 43)                                        \
    ID(MM_CommonMaskUI_Close, MBase + 44)                                       \
    ID(MM_MainUI_Open, MBase + 45)                                              \
    ID(MM_MainUI_Close, MBase + 46)                                             \
    ID(MM_SpecialChestUI_Bind, MBase + 47)                                      \
    ID(MM_SpecialChestUI_UnBind, MBase + 48)                                    \
    ID(MM_ExitToRetainUI_Open, MBase + 49)                                      \
    ID(MM_ExitToRetainUI_Close, MBase + 50)                                     \
    ID(PrivacyNoticeUI_Open, MBase + 51)                                        \
    ID(PrivacyNoticeUI_Close, MBase + 52)                                       \
    ID(InterstitialUI_Open, MBase + 53)                                         \
    ID(InterstitialUI_Close, MBase + 54)                                        \
    ID(SignChangeState, MBase + 55)                                             \
    ID(FilghtRewardUI_Open, MBase + 56)                                         \
    ID(FilghtRewardUI_Close, MBase + 57)                                        \
    ID(FilghtItemUI_Open, MBase + 58)                                           \
    ID(FilghtItemUI_Close, MBase + 59)                                          \
    ID(FilghtRefreshTime, MBase + 60)                                           \
    ID(VIPUI_Open, MBase + 61)                                                  \
    ID(VIPUI_Close, MBase + 62)                                                 \
    ID(VipRewardUI_Open, MBase + 63)                                            \
    ID(VipRewardUI_Close, MBase + 64)                                           \
    ID(VipUI_Refresh, MBase + 65)                                               \
    ID(GpcardWindowUICheck, MBase + 66)                                         \
    ID(MM_FilghtItemUI_Close, MBase + 67)                                       \
    ID(MM_SignChangeState, MBase + 68)                                          \
    ID(MM_ChristmasActivityUI_Open, MBase + 69)                                 \
    ID(MM_ChristmasActivityUI_Close, MBase + 70)                                \
    ID(PaypalByTimerUI_Open, MBase + 71)                                        \
    ID(PaypalByTimerUI_Close, MBase + 72)                                       \
    ID(EmailDescUI_Open, MBase + 73)                                            \
    ID(EmailDescUI_Close, MBase + 74)                                           \
    ID(PaypalinputEmailUI_Open, MBase + 75)                                     \
    ID(PaypalinputEmailUI_Close, MBase + 76)                                    \
    ID(PaypalinputUpdateState, MBase + 77)                                      \
    ID(OpenPayple, MBase + 78)                                                  \
    ID(PaypalTips, MBase + 79)                                                  \
    ID(PlayTitleAnim, MBase + 80)                                               \
    ID(SetLayer, MBase + 81)                                                    \
    ID(MM_EncourageUI_ActivePassAni, MBase + 82)                                \
    ID(MM_FilghtRewardUI_Open, MBase + 83)                                      \
    ID(MM_FilghtRewardUI_Close, MBase + 84)                                     \
    ID(MM_FilghtItemUI_Open, MBase + 85)                                        \
    ID(MM_FilghtRefreshTime, MBase + 86)                                        \
    ID(MM_IndexTipsUI, MBase + 87)                                              \
    ID(MM_InterstitialUI_Open, MBase + 88)                                      \
    ID(MM_InterstitialUI_Close, MBase + 89)                                     \
    ID(PaypleBalanceUI_Open, MBase + 90)                                        \
    ID(PaypleBalanceUI_Close, MBase + 91)                                       \
    ID(PaypleCongratulationsUI_Open, MBase + 92)                                \
    ID(PaypleCongratulationsUI_Close, MBase + 93)                               \
    ID(PaypleHelpUI_Open, MBase + 94)                                           \
    ID(PaypleHelpUI_Close, MBase + 95)                                          \
    ID(PaypleInputEmailUI_Open, MBase + 96)                                     \
    ID(PaypleInputEmailUI_Close, MBase + 97)                                    \
    ID(PaypleRedeemUI_Open, MBase + 98)                                         \
    ID(PaypleRedeemUI_Close, MBase + 99)                                        \
    ID(PaypalRedeemToOpen, MBase + 100)                                         \
    ID(VideoByRedeemUI_Open, MBase + 101)                                       \
    ID(VideoByRedeemUI_Close, MBase + 102)                                      \
    ID(PaypalStateRefresh, MBase + 103)                                         \
    ID(MM_PassLevelRewardUI_Open, MBase + 104)                                  \
    ID(MM_PassLevelRewardUI_Close, MBase + 105)                                 \
    ID(MM_ConsumeCoinUI_Close, MExtra + 7)                                      \
    ID(MM_GpCardTodayFirstGet, MExtra + 11)                                     \
    ID(MM_DailyTaskUI_Finish, MExtra + 13)                                      \
    /* In-level screens, with second ids from GExtra */                         \
    ID(TopBarUI_Open, GBase + 1)                                                \
    ID(TopBarUI_Close, GBase + 2)                                               \
    ID(TopBarUI_Update, GBase + 3)                                              \
    ID(TopBarUI_HintTarget, GBase + 4)                                          \
    ID(GetPropWindowUI_Open, GBase + 5)                                         \
    ID(GetPropWindowUI_Close, GBase + 6)                                        \
    ID(HammerPropUI_Open, GBase + 7)                                            \
    ID(HammerPropUI_Close, GBase + 8)                                           \
    ID(BrushPropUI_Open, GBase + 9)                                             \
    ID(BrushPropUI_Close, GBase + 10)                                           \
    ID(BrushPropUI_Update, GBase + 11)                                          \
    ID(GameOverUI_Open, GBase + 12)                                             \
    ID(GameOverUI_Close, GBase + 13)                                            \
    ID(GameSettingUI_Open, GBase + 14)                                          \
    ID(GameSettingUI_Close, GBase + 15)                                         \
    ID(HelpUI_Open, GBase + 16)                                                 \
    ID(HelpUI_Close, GBase + 17)                                                \
    ID(PropPushUI_Open, GBase + 18)                                             \
    ID(PropPushUI_Close, GBase + 19)                                            \
    ID(PassRewardUI_Open, GBase + 20)                                           \
    ID(PassRewardUI_Close, GBase + 21)                                          \
    ID(PassRewardUI_Ani, GBase + 22)                                            \
    ID(PassRewardUI_Update, GBase + 23)                                         \
    ID(RandomChestUI_Open, GBase + 24)                                          \
    ID(RandomChestUI_Close, GBase + 25)                                         \
    ID(SuperEliminationUI_Open, GBase + 26)                                     \
    ID(SuperEliminationUI_Close, GBase + 27)                                    \
    ID(LongTermRewardReach, GBase + 28)                                         \
    ID(TopBarUI_CheckShowGift, GExtra + 4)                                      \
    ID(GameSettingUI_AskRestart, GExtra + 15)                                   \
    /* In-level praise and goal screens */                                      \
    ID(EncourageUI_Open, GBase_DROVIK + 1)                                      \
    ID(EncourageUI_Close, GBase_DROVIK + 2)                                     \
    ID(EncourageUI_PlayPassAni, GBase_DROVIK + 3)                               \
    ID(LongTermRewardUI_Open, GBase_DROVIK + 4)                                 \
    ID(LongTermRewardUI_Close, GBase_DROVIK + 5)                                \
    ID(LongTermRewardUI_CheckHaveRewardToCollect, GBase_DROVIK + 6)             \
    ID(EncourageUI_ActivePassAni, GBase_DROVIK + 7)                             \
    /* Seasonal event */                                                        \
    ID(C_IndexTipsUI, BASE_Christmas + 1)                                       \
    ID(ChristmasActivityUI_Open, BASE_Christmas + 67)                           \
    ID(ChristmasActivityUI_Close, BASE_Christmas + 68)

// Ids of the screen-controller bus: each screen controller opens its screen on its open id and
// closes it on its close id; the other ids ask an open screen to refresh. Some numbers equal
// CtrlMsg ids; they never meet, because they travel on another bus.
struct UICtrlMsg {
    using Dispatcher = QuorelCore::UICtrlDispatcher;

    // Views a string literal, so it stays valid for the whole run and can be read in constant
    // expressions. The text is typed by hand and does not follow a rename of the struct. NAME,
    // BASE, Cursor_BASE and Fields are spelled as in RedDotMsg and ViewMsg, so a template can
    // treat the id classes alike; keep the four names when changing this one.
    static constexpr std::string_view NAME = "UICtrlMsg";
    // Shifts the end mark of the position-numbered names and nothing in the second list, whose
    // values do not add it. With BASE at 10, Cursor_BASE would move from 4 to 14, while
    // C_OpenTipsUI would stay 10051 and UpdateUI_ShowUpdate would stay 151.
    static constexpr uint32_t BASE = 0;

    // Range bases; they are no ids themselves.
    static constexpr uint32_t BASE_CommonUI = 10000;
    // Starts 1000 above BASE_CommonUI, which bounds the offsets of the common screens:
    // BASE_CommonUI + 1001 would be 11001, already the value of OpenReconnectFunc. The highest
    // common screen id is 10142, so there is ample room. The events themselves take 11001 to
    // 11003.
    static constexpr uint32_t CtrlMsg_CommonEvent = 11000;
    // Ids here run from 300007 to 300105, with holes such as +14 to +17 and +20; the next offset
    // past the end is +106. Pairs are not always neighbours: MM_FilghtItemUI_Open is +85 but
    // MM_FilghtItemUI_Close is +67. Some names differ from another just by the MM_ prefix and are
    // still separate ids, for example InterstitialUI_Open at 300053 and MM_InterstitialUI_Open at
    // 300088, so a sender and a listener must use exactly the same spelling.
    static constexpr uint32_t MBase = 300000;
    // Offsets here repeat an MBase offset of the same screen instead of counting up from 1.
    // MM_ConsumeCoinUI_Open is MBase + 7 = 300007 and its close is MExtra + 7 = 350007; +11 and
    // +13 likewise repeat the offsets of MM_GpCardWindowUI_Close and MM_DailyTaskUI_Close. The
    // base alone tells such ids apart: MM_GpCardTodayFirstGet written with MBase would become
    // 300011, the number that closes the card window.
    static constexpr uint32_t MExtra = 350000;
    // Ids run without a hole from 1230001 to 1230028, so the next free offset is +29. A screen
    // takes as many numbers as it has messages, two for HelpUI but four for PassRewardUI (+20 to
    // +23), so neither parity nor a fixed step tells an open from a close. Offsets can grow to
    // +10000 before they reach the ids of GBase_DROVIK.
    static constexpr uint32_t GBase = 1230000;
    // Lies 1000000 above GBase and works as MExtra does for MBase: the offset repeats one that the
    // same screen already has. TopBarUI_HintTarget is 1230004 and TopBarUI_CheckShowGift 2230004;
    // GameSettingUI_Close is 1230015 and GameSettingUI_AskRestart 2230015. A new entry must
    // therefore be checked against the offsets used with this base, not against the last one plus
    // one.
    static constexpr uint32_t GExtra = 2230000;
    // Lies between GBase and GExtra in value although it is declared after both; the order of
    // these declarations carries no meaning. Ids run from 1240001 to 1240007.
    // EncourageUI_ActivePassAni is 1240007 and differs from MM_EncourageUI_ActivePassAni, which is
    // 300082, so a listener on one does not match the number of the other.
    static constexpr uint32_t GBase_DROVIK = 1240000;
    // The highest range, with ids 19921130, 19921196 and 19921197, still far below the uint32_t
    // limit of 4294967295. Its names also have counterparts in the money range with other offsets:
    // ChristmasActivityUI_Open is +67 here, while MM_ChristmasActivityUI_Open is MBase + 69, or
    // 300069. Converting one into the other by swapping the base would give a wrong number.
    static constexpr uint32_t BASE_Christmas = 19921129;

    // Turns list positions into numbers: the four names take 0 to 3, and Count, which must stay
    // last, becomes 4. The enum is scoped so that its enumerators can bear the same names as the
    // ids; in an unscoped enum they would land in the struct itself and clash with the id members.
    // Count follows the list with no comma of its own, so QUOREL_MSG_ORDER has to end each entry
    // with one.
    enum class NumberedOrder : uint32_t { PROJECTAPP_UICTRL_MSG_NUMBERED(QUOREL_MSG_ORDER) Count };
    // One step past the numbered positions: 0 + 4 = 4 now, and 5 after one more name. An empty
    // list would give BASE, the value the id classes without ids state directly. The cast is
    // needed because a scoped enum does not convert to an integer by itself. Constants of the
    // second list are not counted, though they reach far higher. The lowest of them is 151, so the
    // numbered list must stay well short of that many names.
    static constexpr uint32_t Cursor_BASE = BASE + static_cast<uint32_t>(NumberedOrder::Count);
    // The ids must be declared after the bases, since a static member's initializer sees just what
    // stands above it, and before Fields, which is built from the same lists. A name entered twice
    // stops the build as a redeclaration, but a value entered twice does not: two names at 10051
    // would compile and be one and the same number. Look for a free offset in the range before
    // adding an entry. Fields passes QUOREL_MSG_FIELD both one and two arguments, so that macro
    // has to accept either, and std::to_array takes the length from the entries.
    PROJECTAPP_UICTRL_MSG_NUMBERED(QUOREL_MSG_NUMBERED_ID)
    PROJECTAPP_UICTRL_MSG_CONSTANTS(QUOREL_MSG_CONSTANT_ID)

    static constexpr auto Fields =
        std::to_array<QuorelCore::MsgField>({PROJECTAPP_UICTRL_MSG_NUMBERED(
            QUOREL_MSG_FIELD) PROJECTAPP_UICTRL_MSG_CONSTANTS(QUOREL_MSG_FIELD)});
};

#undef PROJECTAPP_UICTRL_MSG_NUMBERED
#undef PROJECTAPP_UICTRL_MSG_CONSTANTS

}  // namespace ProjectApp
