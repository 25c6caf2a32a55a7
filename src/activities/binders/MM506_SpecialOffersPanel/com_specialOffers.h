#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM506_SpecialOffersPanel/com_specialChest.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class List;
class TextField;
}  // namespace Toolkit

namespace UI::MM506_SpecialOffersPanel {

// The offers panel: offer walls, promotion tasks and the chests.
class com_specialOffers : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm506sofc01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "list_offer", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(2, "text_tasks", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "list_promo", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(4, "com_specialChest", Toolkit::ChildKind::Component,
                                    UI::MM506_SpecialOffersPanel::com_specialChest::URL),
    };

    Toolkit::List* list_offer = nullptr;
    Toolkit::TextField* text_tasks = nullptr;
    Toolkit::List* list_promo = nullptr;
    UI::MM506_SpecialOffersPanel::com_specialChest* com_specialChest = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_specialOffers> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM506_SpecialOffersPanel
