#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "puzzle/screens/binders/G004_brushProp/com_brushPanel.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::G004_brushProp {

// The brush screen.
class com_brushProp : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://p8kk46r1v3rb0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "com_brushPanel", Toolkit::ChildKind::Component,
                                    UI::G004_brushProp::com_brushPanel::URL),
    };

    UI::G004_brushProp::com_brushPanel* com_brushPanel = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_brushProp> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G004_brushProp
