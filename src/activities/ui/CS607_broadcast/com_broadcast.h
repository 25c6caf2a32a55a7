#pragma once

#include <memory>
#include <string_view>

#include "activities/ui/CS607_broadcast/com_broad.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::CS607_broadcast {

// The ticker's screen: the strip across the top.
class com_broadcast : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://b607tickcast1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "com_broad", Toolkit::ChildKind::Component,
                                    UI::CS607_broadcast::com_broad::URL),
    };

    UI::CS607_broadcast::com_broad* com_broad = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_broadcast> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS607_broadcast
