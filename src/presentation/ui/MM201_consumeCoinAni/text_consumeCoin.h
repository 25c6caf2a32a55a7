#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM201_consumeCoinAni {

// The floating coin text.
class text_consumeCoin : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://va0xqtuwbu211";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "text_coin", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_coin = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<text_consumeCoin> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM201_consumeCoinAni
