#pragma once

namespace UI::MM501_invite {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses.
struct MM501_inviteBinder {
    static void BindAll();
};

}  // namespace UI::MM501_invite
