#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "shell/ui/MM101_basicInfo/com_propertyInfo.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::MM101_basicInfo {

// The title bar's root.
class com_basicInfo : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://94fbq9npd4qv0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "com_Info", Toolkit::ChildKind::Component,
                                    UI::MM101_basicInfo::com_propertyInfo::URL),
    };

    UI::MM101_basicInfo::com_propertyInfo* com_Info = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_basicInfo> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM101_basicInfo
