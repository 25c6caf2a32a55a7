#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/ui/CS612_amazon_sns/btn_privacy.h"
#include "net/ui/CS612_amazon_sns/btn_send_sms.h"
#include "net/ui/CS612_amazon_sns/btn_terms.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Loader;
class TextInput;
}  // namespace Toolkit

namespace UI::CS612_amazon_sns {

// The phone-number form: the country flag, the number, the send button and the two links.
class com_get_verify_code : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0tsnwf7qlvso0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "gld_flag", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(4, "text_phone", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(6, "btn_send_sms", Toolkit::ChildKind::Button,
                                    UI::CS612_amazon_sns::btn_send_sms::URL),
        Toolkit::BoundMember::Child(8, "terms", Toolkit::ChildKind::Component,
                                    UI::CS612_amazon_sns::btn_terms::URL),
        Toolkit::BoundMember::Child(10, "privacy", Toolkit::ChildKind::Component,
                                    UI::CS612_amazon_sns::btn_privacy::URL),
    };

    Toolkit::Loader* gld_flag = nullptr;
    Toolkit::TextInput* text_phone = nullptr;
    UI::CS612_amazon_sns::btn_send_sms* btn_send_sms = nullptr;
    UI::CS612_amazon_sns::btn_terms* terms = nullptr;
    UI::CS612_amazon_sns::btn_privacy* privacy = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_get_verify_code> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS612_amazon_sns
