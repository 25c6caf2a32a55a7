#pragma once

#include <cstdint>
#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class TopBarUI;

// Opens the top bar when the player enters the puzzle (before the world is made or shown
// again) and closes it on the way out; decides whether a tapped prop may be used, follows the
// prop in use and the clears that block the prop buttons, and passes day-task progress on.
// The clear counter and the prop in use are kept while the bar is closed.
class TopBarUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* LimitToast = "The limit has been reached";

    int32_t mUsingPropIndex = -1;
    int32_t mEliminatingCnt = 0;

    // The open bar, or null while it is closed or closing.
    TopBarUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    // A prop button: cancels the prop in use (and stops there for the same one), refuses a prop
    // at its per-game limit with the toast, asks for the get-prop window without stock, else
    // starts it.
    void UseProp(int32_t index);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    // At quit the bar closes while the toolkit still exists.
    void OnDispose() override { CloseUI({}); }
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnUpdate(const QuorelCore::Payload& arg);
    void OnCheckShowGift(const QuorelCore::Payload& arg);
    void UpdateDayData(const QuorelCore::Payload& arg);
    void OnStartUseProp(const QuorelCore::Payload& arg);
    void OnFinishUseProp(const QuorelCore::Payload& arg);
    void OnEliminateStart(const QuorelCore::Payload& arg);
    void OnEliminateEach(const QuorelCore::Payload& arg);
    void OnEliminateFinalEach(const QuorelCore::Payload& arg);
    void OnEliminateEnd(const QuorelCore::Payload& arg);
    void OnEnterLevelBeforeAni(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
