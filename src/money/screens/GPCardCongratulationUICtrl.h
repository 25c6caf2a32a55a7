#pragma once

#include <memory>

#include "money/roads/GPCardCongratulationInfo.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class GPCardCongratulationModel;
class GPCardCongratulationUI;
class GPCardExchangeModel;

// The Google Play card congratulation, opened with its info while cards may be added. Claim runs
// the caller's advert callback; the caller reports the advert's result to OnWatchAdFinish, which
// adds the value and flies the cards before the screen closes. Only with the feature's build
// switch on does it set itself up.
class GPCardCongratulationUICtrl : public QuorelCore::BaseUICtrl {
  public:
    GPCardCongratulationInfo Info;
    GPCardCongratulationModel* congratulationModel = nullptr;
    GPCardExchangeModel* exchangeModel = nullptr;

    // The value offered: the caller's, or the card table's next row.
    float AddGooglePlayCard() const;
    // The open screen, or null.
    GPCardCongratulationUI* ui() const;

    void Init() override;
    void Dispose() override;
    void OpenUI(const QuorelCore::Payload& arg) override;
    void OnClaimClick();
    void OnNoThanksClick();
    void OnWatchAdFinish(bool success);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnFlyFinished();
};

}  // namespace ProjectApp
