#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/module/BaseModel.h"

namespace ProjectApp::Data {
struct BaseRandomChestVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

// The random chest's draw over the RandomChest rows in force (RandomChest1 while configFlag is
// on, else RandomChest2), with the day's coin cap of the first row's coinLimit counted in the
// preference todayGetCoinFromRandomChest.
class RandomChestModel : public QuorelCore::BaseModel {
  public:
    static constexpr int32_t TYPE_CHEST = 1;
    static constexpr int32_t TYPE_PROP = 2;
    static constexpr std::string_view PROP_URL_HAMMER = "ui://9gpz896kvhkr4";
    static constexpr std::string_view PROP_URL_BRUSH = "ui://9gpz896kvhkr7";
    static constexpr std::string_view PROP_URL_RESET = "ui://9gpz896kvhkr6";
    static constexpr std::string_view PROP_URL_METEOR = "ui://9gpz896kvhkr5";

    // A row drawn by weight; once the day's coins have reached the cap, coin rows are drawn
    // again until another comes. Null when nothing can be drawn: no rows, no positive weight, or
    // the cap reached with no other row of positive weight (logged once per draw).
    static const Data::BaseRandomChestVO* GetRandomChest();
    static void ResetCoinOutput();
    // The hint of a prop row by its prop; none for other rows or props.
    static std::optional<std::string> GetPropHintText(const Data::BaseRandomChestVO& row);
    // The icon of a prop row by its prop; none for other rows or props.
    static std::optional<std::string_view> GetPropUrl(const Data::BaseRandomChestVO& row);

    void SetCurrentChestVO(const Data::BaseRandomChestVO* vo) { mCurChestVO = vo; }
    const Data::BaseRandomChestVO* GetCurrentChestVO() const { return mCurChestVO; }
    void SetCurrentCoin(int32_t coin) { mCurCoin = coin; }
    int32_t GetCurrentCoin() const { return mCurCoin; }

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}

  private:
    const Data::BaseRandomChestVO* mCurChestVO = nullptr;
    int32_t mCurCoin = 0;
};

}  // namespace ProjectApp
