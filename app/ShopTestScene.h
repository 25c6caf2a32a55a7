#pragma once

#include <string>
#include <string_view>

// Test support, not a game feature: the game against the local game server, into the lobby's
// shop as a player goes. "shop" stops at the shop (gift cards, or the prop shop with the gift
// switch off); "shop-wallet" earns coins the tables justify, buys the first card with a phone
// number typed twice and opens the gift wallet; "shop-history" goes on to the coin history;
// "shop-page" opens the template form of the gift-card shop on the money canvas instead. A run
// whose road did not reach its screen exits with 1.
class ShopTestScene {
  public:
    static constexpr const char* Shop = "shop";
    static constexpr const char* Account = "shop-account";
    static constexpr const char* Wallet = "shop-wallet";
    static constexpr const char* History = "shop-history";
    static constexpr const char* Page = "shop-page";

    static bool Names(std::string_view scene) {
        return scene == Shop || scene == Account || scene == Wallet || scene == History ||
               scene == Page;
    }
    explicit ShopTestScene(std::string scene) : mScene(std::move(scene)) {}

    // One step of the road, before each frame.
    void BeforeFrame();
    // The road reached its last screen.
    bool Finished() const { return mStep == Step::Done; }

  private:
    enum class Step { Lobby, Coins, OpenShop, Card, Account, Success, WalletOpen, Done };
    void Earn();
    void Wait(Step next, bool ready);

    std::string mScene;
    Step mStep = Step::Lobby;
    long mFrames = 0;
};
