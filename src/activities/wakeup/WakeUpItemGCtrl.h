#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "activities/binders/C502_wakeUp/com_wakeUpItem.h"
#include "net/protocol/PlayerInfoRecords.h"
#include "presentation/screens/GCtrl.h"

namespace Toolkit {
class Loader;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

// One invited friend's row of the wake-up list: name, head, the commission it brought and the
// commission still pending. Every setter skips a child that is not cached, so the list makes
// the working form WakeUpItemGCtrlRealize, which caches them.
class WakeUpItemGCtrl : public QuorelCore::GCtrl<UI::C502_wakeUp::com_wakeUpItem> {
  public:
    explicit WakeUpItemGCtrl(Toolkit::Object* component) : GCtrl(component) {}

    Toolkit::TextField* text_playerName = nullptr;
    Toolkit::TextField* text_total = nullptr;
    Toolkit::TextField* text_pending = nullptr;
    Toolkit::Loader* gld_head = nullptr;
    // None for a payload of another type.
    std::optional<Protocol::WakeUpCommission> data;

    void SetData(const QuorelCore::Payload& payload) override;
    void OnFreshView() override;

    // The sum of the row's pending amounts, held to the 32-bit range the texts show.
    static int32_t PendingSum(const Protocol::WakeUpCommission& row);
    // The row's picture when it is an https address; empty (the default head) otherwise.
    static std::string SafeIcon(const Protocol::WakeUpCommission& row);
};

}  // namespace ProjectApp
