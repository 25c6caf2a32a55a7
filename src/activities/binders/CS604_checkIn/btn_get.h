#pragma once

namespace UI::CS604_checkIn {

// Page numbers of a second sign-in package; no component is bound to them. The claim button's
// looks.
struct btn_get {
    static constexpr int BtnStatus_interstitial = 0;
    static constexpr int BtnStatus_video = 1;
};

}  // namespace UI::CS604_checkIn
