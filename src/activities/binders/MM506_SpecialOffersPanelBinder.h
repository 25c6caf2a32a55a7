#pragma once

namespace UI::MM506_SpecialOffersPanel {

// The package's binder: registers its component classes with the screen toolkit's object factory
// under their item addresses.
struct MM506_SpecialOffersPanelBinder {
    static void BindAll();
};

}  // namespace UI::MM506_SpecialOffersPanel
