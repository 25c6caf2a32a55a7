#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "presentation/BaseUICtrl.h"
#include "puzzle/rewards/PassItemData.h"

namespace ProjectApp::Data {
struct PassLevelRewardVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

class PassLevelRewardUI;

// Opens the surprise window on its open id (the payload is not read) and closes it on its close
// id; it keeps the four cards and the order in which taps reveal their prizes while the window
// is open.
class PassLevelRewardUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr std::string_view TAG = "[PassLevelRewardUICtrl] ";
    static constexpr std::string_view NoTableError = "Wuzo passlevelVo is null";

    // The four cards in card order.
    std::vector<PassItemData> cardItemList;
    // The prizes in the order taps reveal them.
    std::deque<PassItemData> passItemDataQueue;
    bool isBigGift = false;

    // The open window, or null while it is closed or closing.
    PassLevelRewardUI* ui() const;
    // The held window when it is `window` and still open: a late callback of a closed window
    // must not close the next one.
    bool Holds(const PassLevelRewardUI* window) const;

    void CloseUI(const QuorelCore::Payload& arg) override;

    // The row in force for the cash balance; null while the cash engine does not exist.
    static const Data::PassLevelRewardVO* GetVo();
    // The first row whose rewardSum is above the balance; null when none.
    static const Data::PassLevelRewardVO* GetPassLevelRewardVo(double cashBalance);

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
