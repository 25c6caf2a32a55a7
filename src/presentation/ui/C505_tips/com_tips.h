#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "presentation/ui/C505_tips/com_tipContent.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::C505_tips {

// The tip screen: the tip's body.
class com_tips : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://g7l3moc6anuho";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "com_tipContent", Toolkit::ChildKind::Component,
                                    UI::C505_tips::com_tipContent::URL),
    };

    UI::C505_tips::com_tipContent* com_tipContent = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_tips> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C505_tips
