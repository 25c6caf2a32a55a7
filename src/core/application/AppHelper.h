#pragma once

#include <functional>

#include "net/protocol/Update.h"

namespace QuorelCore {

// Requests to the update and reconnect screens, sent on the screen-controller bus.
class AppHelper {
  public:
    // The optional-update prompt: UICtrlMsg.UpdateUI_ShowNeed with an
    // UpdateUIData of the record and the action dismissing it runs.
    static void ShowNeedUpdateUI(const ProjectApp::Protocol::Update& update,
                                 std::function<void()> cancelFunc);
    // The forced-update prompt: UICtrlMsg.UpdateUI_ShowMust with the record.
    static void ShowMustUpdateUI(const ProjectApp::Protocol::Update& update);
    // Allows the disconnection notice again; unless the player is logged in, opens the
    // reconnect screen and, while the connection is down, starts a login (not during a
    // server-imposed wait, nor without a live login controller) and opens the waiting screen.
    static void ShowReconnectUI();
};

}  // namespace QuorelCore
