#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::G501_encourage {

// The encouragement screen's own component.
class com_container : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://q9blglmwoyu90";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "text_hint", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_hint = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_container> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G501_encourage
