#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM506_SpecialOffersPanel/btn_coin.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::MM506_SpecialOffersPanel {

// One offer-wall provider: its picture, its name and the coins it promises.
class com_offerItem : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm506sofc05";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "loader_tex", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(2, "text_title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "btn_get", Toolkit::ChildKind::Component,
                                    UI::MM506_SpecialOffersPanel::btn_coin::URL),
    };

    Toolkit::Loader* loader_tex = nullptr;
    Toolkit::TextField* text_title = nullptr;
    UI::MM506_SpecialOffersPanel::btn_coin* btn_get = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_offerItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM506_SpecialOffersPanel
