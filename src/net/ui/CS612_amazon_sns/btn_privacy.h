#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::CS612_amazon_sns {

// The privacy-policy link under the phone forms.
class btn_privacy : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0tsnwf7qjg478";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "privacy", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* privacy = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_privacy> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS612_amazon_sns
