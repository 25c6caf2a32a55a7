/*
 * Holds the resource paths as compile-time constants, so that code asking for a template names a
 * constant and a misspelt name fails to compile. Every path starts with "Prefab/" and ends in the
 * constant's own name, with no file extension. The folder between the two has to be read from the
 * entry, since it does not always follow from the name.
 */
#pragma once

#include <string_view>

namespace QuorelCore {

// The resource paths of the money module's object templates.
struct MmTemplatePathConst {
    // These are views of string literals, which live for the whole run, so a copy of the view may
    // be kept without owning the text.
    static constexpr std::string_view TestGMToolPrefab = "Prefab/Test/TestGMToolPrefab";
    static constexpr std::string_view MmRootUI = "Prefab/Common/MmRootUI";
    static constexpr std::string_view BasePrefab = "Prefab/Common/BasePrefab";
    static constexpr std::string_view BaseDialog = "Prefab/Common/BaseDialog";
    static constexpr std::string_view InvitePrefab = "Prefab/Invite/InvitePrefab";
    static constexpr std::string_view RedeemPrefab = "Prefab/Redeem/RedeemPrefab";
    // The item templates sit in the folder of the Redeem page, not in one named after them.
    static constexpr std::string_view GiftItemPrefab = "Prefab/Redeem/GiftItemPrefab";
    static constexpr std::string_view NationListItemPrefab = "Prefab/Redeem/NationListItemPrefab";
    // Only the line is broken here; the literal is a single path without a gap.
    static constexpr std::string_view RedeemInputEmailPrefab =
        "Prefab/Redeem/RedeemInputEmailPrefab";
    static constexpr std::string_view RedeemSuccessPrefab = "Prefab/Redeem/RedeemSuccessPrefab";
    static constexpr std::string_view SettingsPrefab = "Prefab/Settings/SettingsPrefab";
    // One folder deeper than the other Settings entries: "Settings/Balance/".
    static constexpr std::string_view GiftBalancePrefab =
        "Prefab/Settings/Balance/GiftBalancePrefab";
    static constexpr std::string_view HelpPrefab = "Prefab/Settings/HelpPrefab";
    static constexpr std::string_view NetworkTipsPrefab = "Prefab/GamePlay/NetworkTipsPrefab";
    static constexpr std::string_view UpdatePrefab = "Prefab/Update/UpdatePrefab";
    static constexpr std::string_view RateUsPrefab = "Prefab/RateUs/RateUsPrefab";
    static constexpr std::string_view RateUsFeedbackPrefab = "Prefab/RateUs/RateUsFeedbackPrefab";
    static constexpr std::string_view RateUsRateNowPrefab = "Prefab/RateUs/RateUsRateNowPrefab";
    static constexpr std::string_view PrivacyNoticePrefab = "Prefab/Others/PrivacyNoticePrefab";
    // The GiftCard names map to the folder "GpCard", while the PpCard names below match theirs.
    static constexpr std::string_view GiftCardRedeemPrefab = "Prefab/GpCard/GiftCardRedeemPrefab";
    static constexpr std::string_view GiftCardRewardPrefab = "Prefab/GpCard/GiftCardRewardPrefab";
    static constexpr std::string_view PpCardRedeemPrefab = "Prefab/PpCard/PpCardRedeemPrefab";
    static constexpr std::string_view PpCardTaskPrefab = "Prefab/PpCard/PpCardTaskPrefab";
    static constexpr std::string_view PpCardConfirmInfoPrefab =
        "Prefab/PpCard/PpCardConfirmInfoPrefab";
    static constexpr std::string_view PpCardBalancePrefab = "Prefab/PpCard/PpCardBalancePrefab";
    // Distinct from RedeemSuccessPrefab, which lies under "Redeem/"; the prefix tells the two
    // apart.
    static constexpr std::string_view PpCardRedeemSuccessPrefab =
        "Prefab/PpCard/PpCardRedeemSuccessPrefab";
    static constexpr std::string_view PpCardRedeemWaitPrefab =
        "Prefab/PpCard/PpCardRedeemWaitPrefab";
    static constexpr std::string_view PpCardTipsPrefab = "Prefab/PpCard/PpCardTipsPrefab";
};

}  // namespace QuorelCore
