#pragma once

#include "core/mgr/BaseMgr.h"

namespace ProjectApp {

// The game's facade of the native services: rewarded videos, interstitials, banners, sharing and
// analytics events; they come with the native bridge. Main thread only.
class ChannelMgr : public QuorelCore::BaseMgr<ChannelMgr> {};

}  // namespace ProjectApp
