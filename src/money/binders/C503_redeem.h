#pragma once

// Page numbers of an older form of the shop package. Nothing binds or reads them; they are kept
// with the package names they belong to.
namespace UI::C503_redeem {

struct btn_card {
    static constexpr int orange = 0;
    static constexpr int blue = 1;
    static constexpr int green = 2;
};

struct btn_diamond {
    static constexpr int up = 0;
    static constexpr int down = 1;
};

struct com_card {
    static constexpr int Amazon = 0;
    static constexpr int Googleplay = 1;
    static constexpr int iTunes = 2;
    static constexpr int PlaystationNetwork = 3;
    static constexpr int SteamWallet = 4;
    static constexpr int XboxLive = 5;
    static constexpr int PayPal = 6;
};

struct com_giftWalletIten {
    static constexpr int processing = 0;
    static constexpr int succeed = 1;
    static constexpr int failed = 2;
    static constexpr int vioaltion = 3;
    static constexpr int pending = 4;
};

struct com_login {
    static constexpr int ShowStatus_email = 0;
    static constexpr int ShowStatus_login = 1;
    static constexpr int ShowStatus_confrim = 2;
    static constexpr int TopShow_giftCard = 0;
    static constexpr int TopShow_paypalCard = 1;
    static constexpr int TopShow_ppOneDollor = 2;
};

struct com_redeem {
    static constexpr int diamond = 0;
    static constexpr int cash = 1;
    static constexpr int redeem = 2;
};

}  // namespace UI::C503_redeem
