#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/ButtonPages.h"

namespace Toolkit {
class Graph;
}  // namespace Toolkit

namespace UI::MM507_commonMask {

// The input mask: one full-screen button over its backdrop.
class btn_mask : public Toolkit::Button, public Toolkit::ButtonPages {
  public:
    static constexpr std::string_view URL = "ui://60h61hq2uq870";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "gg_bg", Toolkit::ChildKind::Graph),
    };

    Toolkit::Graph* gg_bg = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_mask> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM507_commonMask
