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

namespace UI::CS612_amazon_sns {

// One country of the list: its flag and its name.
class com_country_item : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0tsnwf7qlvso3";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "gld_flag", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(1, "text", Toolkit::ChildKind::Text),
    };

    Toolkit::Loader* gld_flag = nullptr;
    Toolkit::TextField* text = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_country_item> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS612_amazon_sns
