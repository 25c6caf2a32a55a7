/*
 * Declares the component that gathers the bar's controllers, buttons and counters in one place.
 * CreateInstance builds it through the factory, and OnConstructed then fills the pointers by
 * walking the positions of kBoundMembers. The table, the fields and the hook therefore have to
 * change together.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "shell/ui/MM101_basicInfo/com_coins.h"
#include "shell/ui/MM101_basicInfo/com_gpCard.h"
#include "shell/ui/MM101_basicInfo/com_phone.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
// Names alone are enough for the pointer fields, while the counters' headers are included in full
// because the table reads their URLs.
class Button;
class Controller;
}  // namespace Toolkit

namespace UI::MM101_basicInfo {

// The bar's content: its mode, the phone page, the back and pause buttons and the counters.
class com_propertyInfo : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://94fbq9npd4qv1";

    // Both spellings, Uistatus and UiStatus, carry the same numbers, so back is 1 under either
    // name; a change to one set has to be repeated in the other.
    static constexpr std::int32_t Uistatus_noBtn = 0;
    static constexpr std::int32_t Uistatus_back = 1;
    static constexpr std::int32_t Uistatus_pause = 2;
    static constexpr std::int32_t UiStatus_noBtn = 0;
    static constexpr std::int32_t UiStatus_back = 1;
    static constexpr std::int32_t UiStatus_pause = 2;
    static constexpr std::int32_t Ipone_ = 0;
    // Per-instance copies, initialised from the constants; writing to one leaves the constant and
    // other instances unchanged.
    std::int32_t m_Uistatus_noBtn = Uistatus_noBtn;
    std::int32_t m_Uistatus_back = Uistatus_back;
    std::int32_t m_Uistatus_pause = Uistatus_pause;
    std::int32_t m_UiStatus_noBtn = UiStatus_noBtn;
    std::int32_t m_UiStatus_back = UiStatus_back;
    std::int32_t m_UiStatus_pause = UiStatus_pause;
    std::int32_t m_Ipone_ = Ipone_;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_uiStatus"),
        Toolkit::BoundMember::Controller(1, "ipone"),
        Toolkit::BoundMember::Child(0, "btn_back", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(1, "btn_pause", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "com_gpCard", Toolkit::ChildKind::Button,
                                    UI::MM101_basicInfo::com_gpCard::URL),
        Toolkit::BoundMember::Child(3, "com_coins", Toolkit::ChildKind::Component,
                                    UI::MM101_basicInfo::com_coins::URL),
        Toolkit::BoundMember::Child(4, "com_phone", Toolkit::ChildKind::Component,
                                    UI::MM101_basicInfo::com_phone::URL),
    };

    // The pointers stay null until OnConstructed has run.
    Toolkit::Controller* cont_uiStatus = nullptr;
    Toolkit::Controller* ipone = nullptr;
    Toolkit::Button* btn_back = nullptr;
    Toolkit::Button* btn_pause = nullptr;
    // The field hides the class of the same name within this scope, hence the qualified type.
    UI::MM101_basicInfo::com_gpCard* com_gpCard = nullptr;
    UI::MM101_basicInfo::com_coins* com_coins = nullptr;
    UI::MM101_basicInfo::com_phone* com_phone = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_propertyInfo> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM101_basicInfo
