#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class GiftWalletUI;

// The kind of gifts the wallet lists.
enum class GiftsType : int32_t { diamondCard = 0, palPayCard = 1 };

// The gift wallet: the redeemed gift cards of the user info, asked fresh at every opening and
// redrawn on every merged user info; back returns to the profile.
class GiftWalletUICtrl : public QuorelCore::BaseUICtrl {
  public:
    GiftsType giftsType = GiftsType::diamondCard;

    // The open screen, or null.
    GiftWalletUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    void RequestC2S_Info(const std::string& field);
    void OnBackToMain(const QuorelCore::Payload& arg = {});
    void OnInfoUpdated(const QuorelCore::Payload& arg = {});

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
