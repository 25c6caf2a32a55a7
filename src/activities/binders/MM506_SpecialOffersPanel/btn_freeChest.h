#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM506_SpecialOffersPanel {

// The free chest: ready, or the time until it is.
class btn_freeChest : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm506sofc03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "Free_chest", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "text_open", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "text_free_time", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* Free_chest = nullptr;
    Toolkit::TextField* text_open = nullptr;
    Toolkit::TextField* text_free_time = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_freeChest> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM506_SpecialOffersPanel
