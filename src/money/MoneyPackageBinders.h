#pragma once

// The binders of these screen packages. Each BindAll is to register the package's component
// classes with the screen toolkit's object factory under their item addresses; the component
// classes come with the screens that use them, so none registers anything yet.

namespace UI::CS610_paypalTrial {

struct CS610_paypalTrialBinder {
    static void BindAll() {}
};

}  // namespace UI::CS610_paypalTrial

namespace UI::CS611_googleplayCard {

struct CS611_googleplayCardBinder {
    static void BindAll() {}
};

}  // namespace UI::CS611_googleplayCard

namespace UI::CS613_pp_redeem {

struct CS613_pp_redeemBinder {
    static void BindAll() {}
};

}  // namespace UI::CS613_pp_redeem

namespace UI::MM502_redeem {

struct MM502_redeemBinder {
    static void BindAll() {}
};

}  // namespace UI::MM502_redeem

namespace UI::MM511_PaypalByTimer {

struct MM511_PaypalByTimerBinder {
    static void BindAll() {}
};

}  // namespace UI::MM511_PaypalByTimer

namespace UI::MM512_PaypleRedeem {

struct MM512_PaypleRedeemBinder {
    static void BindAll() {}
};

}  // namespace UI::MM512_PaypleRedeem
