#pragma once

namespace UI::MM506_SpecialOffersPanel {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses; they come with the screens that use them.
struct MM506_SpecialOffersPanelBinder {
    static void BindAll() {}
};

}  // namespace UI::MM506_SpecialOffersPanel
