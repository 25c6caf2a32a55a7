#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class List;
}  // namespace Toolkit

namespace UI::G004_brushProp {

// The colour palette.
class com_brushPanel : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://p8kk46r1v3rb2";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "list_brush", Toolkit::ChildKind::List),
    };

    Toolkit::List* list_brush = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_brushPanel> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G004_brushProp
