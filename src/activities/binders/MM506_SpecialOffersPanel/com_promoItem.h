#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::MM506_SpecialOffersPanel {

// One promotion task: picture, title, description and the reward shown.
class com_promoItem : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm506sofc06";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "loader_tex", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(2, "text_title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "text_desc", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "text_reward", Toolkit::ChildKind::Text),
    };

    Toolkit::Loader* loader_tex = nullptr;
    Toolkit::TextField* text_title = nullptr;
    Toolkit::TextField* text_desc = nullptr;
    Toolkit::TextField* text_reward = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_promoItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM506_SpecialOffersPanel
