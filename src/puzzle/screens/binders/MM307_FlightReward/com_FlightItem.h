#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "puzzle/screens/binders/MM307_FlightReward/com_Item.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Transition;
}  // namespace Toolkit

namespace UI::MM307_FlightReward {

// The flying gift's screen: the gift, hidden until it flies across on its transition.
class com_FlightItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://30vi5k4ebgos68";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "flightAnim", Toolkit::ChildKind::Component,
                                    UI::MM307_FlightReward::com_Item::URL),
        Toolkit::BoundMember::Transition(0, "fAnim"),
        Toolkit::BoundMember::Transition(1, "scale"),
    };

    UI::MM307_FlightReward::com_Item* flightAnim = nullptr;
    Toolkit::Transition* fAnim = nullptr;
    Toolkit::Transition* scale = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_FlightItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM307_FlightReward
