#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::MM503_profile {

// One coin-history row: its state, time, source, change and amount.
class com_balanceItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://k50otf78qx9332";

    static constexpr std::int32_t ShowStatus_processing = 0;
    static constexpr std::int32_t ShowStatus_succeed = 1;
    static constexpr std::int32_t ShowStatus_failed = 2;
    static constexpr std::int32_t ShowStatus_vioaltion = 3;
    static constexpr std::int32_t ShowStatus_pending = 4;
    std::int32_t m_ShowStatus_processing = ShowStatus_processing;
    std::int32_t m_ShowStatus_succeed = ShowStatus_succeed;
    std::int32_t m_ShowStatus_failed = ShowStatus_failed;
    std::int32_t m_ShowStatus_vioaltion = ShowStatus_vioaltion;
    std::int32_t m_ShowStatus_pending = ShowStatus_pending;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_showStatus"),
        Toolkit::BoundMember::Child(0, "text_time", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(1, "text_from", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "text_change", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "text_amount", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* cont_showStatus = nullptr;
    Toolkit::TextField* text_time = nullptr;
    Toolkit::TextField* text_from = nullptr;
    Toolkit::TextField* text_change = nullptr;
    Toolkit::TextField* text_amount = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_balanceItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM503_profile
