#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM506_SpecialOffersPanel/btn_freeChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/btn_videoChest.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::MM506_SpecialOffersPanel {

// The pair of chests at the foot of the offers panel.
class com_specialChest : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm506sofc02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_freeChest", Toolkit::ChildKind::Button,
                                    UI::MM506_SpecialOffersPanel::btn_freeChest::URL),
        Toolkit::BoundMember::Child(2, "btn_videoChest", Toolkit::ChildKind::Button,
                                    UI::MM506_SpecialOffersPanel::btn_videoChest::URL),
    };

    UI::MM506_SpecialOffersPanel::btn_freeChest* btn_freeChest = nullptr;
    UI::MM506_SpecialOffersPanel::btn_videoChest* btn_videoChest = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_specialChest> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM506_SpecialOffersPanel
