#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "puzzle/screens/binders/MM307_FlightReward/btn_FlightItem.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::MM307_FlightReward {

// The flying gift itself.
class com_Item : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://30vi5k4ebgos6b";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "btn_getReward", Toolkit::ChildKind::Button,
                                    UI::MM307_FlightReward::btn_FlightItem::URL),
    };

    UI::MM307_FlightReward::btn_FlightItem* btn_getReward = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_Item> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM307_FlightReward
