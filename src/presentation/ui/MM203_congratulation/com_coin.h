#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::MM203_congratulation {

// The reward line: the small icon and the reward text.
class com_coin : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://q1733h3ieut51o";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "gld_icon", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(1, "text_coin", Toolkit::ChildKind::Text),
    };

    Toolkit::Loader* gld_icon = nullptr;
    Toolkit::TextField* text_coin = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_coin> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM203_congratulation
