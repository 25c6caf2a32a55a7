#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Loader;
}  // namespace Toolkit

namespace UI::C504_raffle {

// One rules picture.
class com_rules : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r10";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "gld_ruleImg", Toolkit::ChildKind::Loader),
    };

    Toolkit::Loader* gld_ruleImg = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_rules> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
