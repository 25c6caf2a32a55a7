#pragma once

#include <cstdint>

#include "core/bus/Payload.h"
#include "core/module/BaseModel.h"

namespace ProjectApp {

// The Google Play card's local sum and its daily count, kept in the player's preferences and
// never sent to the server. Cards are offered row by row of the GPCard table while the gift
// switch and the feature's build switch are on, up to a daily maximum; a new server day resets
// the count.
class GPCardExchangeModel : public QuorelCore::BaseModel {
  public:
    // Id of the next GPCard row to offer; a stored 0 reads as 1.
    int32_t GooglePlayCardID() const;
    void SetGooglePlayCardID(int32_t id);
    int32_t TodayAddGPCardCount() const;
    void SetTodayAddGPCardCount(int32_t count);
    // The value collected, in dollars; 0 before the preferences are taken in.
    float TotalGooglePlayCard() const;
    void SetTotalGooglePlayCard(float total);

    bool IsGooglePlayCardVisable() const;
    bool CanAddGooglePlayCard() const;

    // A card of the table: its value, the next row and today's count.
    void AddGooglePlayCard(float value);
    // A value another module chose: the total and today's count; the row stays.
    void AddGooglePlayCardFromOtherModule(float value);
    void OnNewDay(const QuorelCore::Payload& payload = {});

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
    void AddListener() override;
};

}  // namespace ProjectApp
