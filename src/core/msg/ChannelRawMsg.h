#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/msg/MsgField.h"

namespace QuorelCore {

class ChannelDispatcher;

#define QUOREL_CHANNELRAW_MSG_NUMBERED(ID) \
    ID(ReportError)                        \
    ID(OnSdkChannel)                       \
    ID(OnAccountKitMobile)                 \
    ID(OnLoginBindToken)                   \
    ID(ShareSuccess)                       \
    ID(NetworkStatusChanged_True)          \
    ID(NetworkStatusChanged_False)         \
    ID(SendAdwords)                        \
    ID(OnInterstitialAdClose)              \
    ID(OnVideoAdLoadStart)                 \
    ID(OnVideoAdLoaded)                    \
    ID(OnVideoAdFaiToLoaded)               \
    ID(OnVideoAdOpen)                      \
    ID(OnVideoAdClick)                     \
    ID(OnVideoAdRewarded)                  \
    ID(OnVideoAdClosed)                    \
    ID(OnAdEvent)                          \
    ID(OnHandlePurchase)                   \
    ID(OnBillingSubscribePurchased)

// Ids of the native-callback bus `ChannelDispatcher`: what the native host reported, unparsed.
struct ChannelRawMsg {
    static constexpr std::string_view NAME = "ChannelRawMsg";
    static constexpr uint32_t BASE = 0;
    using Dispatcher = ChannelDispatcher;

    enum class NumberedOrder : uint32_t { QUOREL_CHANNELRAW_MSG_NUMBERED(QUOREL_MSG_ORDER) Count };
    static constexpr uint32_t Cursor_BASE = BASE + static_cast<uint32_t>(NumberedOrder::Count);
    QUOREL_CHANNELRAW_MSG_NUMBERED(QUOREL_MSG_NUMBERED_ID)

    static constexpr auto Fields =
        std::to_array<MsgField>({QUOREL_CHANNELRAW_MSG_NUMBERED(QUOREL_MSG_FIELD)});
};

#undef QUOREL_CHANNELRAW_MSG_NUMBERED

}  // namespace QuorelCore
