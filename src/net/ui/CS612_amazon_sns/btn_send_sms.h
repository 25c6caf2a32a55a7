#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Graph;
}  // namespace Toolkit

namespace UI::CS612_amazon_sns {

// The send-code button and its drawn background.
class btn_send_sms : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://0tsnwf7qn8y84";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "btn", Toolkit::ChildKind::Graph),
    };

    Toolkit::Graph* btn = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_send_sms> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS612_amazon_sns
