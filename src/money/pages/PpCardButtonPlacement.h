#pragma once

#include <string_view>

#include "core/bus/Payload.h"

namespace Mm::Scripts::UI {

// Puts the cash-out entry button on the money canvas while the lobby screen is open and the
// board's balance button while the board's top bar is open, beneath the template pages, and
// takes each away when its screen closes. The buttons stand for parts of those screens, so while
// a screen with a mask (a dialog) is open over them they are hidden as the screen's own parts
// would be covered.
class PpCardButtonPlacement {
  public:
    static constexpr std::string_view LobbyUIName = "MainUI";
    static constexpr std::string_view BoardUIName = "TopBarUI";
    static constexpr std::string_view EntryButtonPrefab = "Prefab/PpCard/MainPpRedeemEntryButton";
    static constexpr std::string_view BoardButtonPrefab = "Prefab/PpCard/GamePpCardButton";

    // Follows the screens for the rest of the run; once.
    static void Install();
    static void OnUIOpen(const QuorelCore::Payload& payload) { Follow(payload, true); }
    static void OnUIClose(const QuorelCore::Payload& payload) { Follow(payload, false); }

  private:
    static void Follow(const QuorelCore::Payload& payload, bool open);
    static void Refresh();
};

}  // namespace Mm::Scripts::UI
