#pragma once

#include <cstdint>
#include <string_view>

#include "presentation/BaseUI.h"
#include "toolkit/Tweener.h"

namespace UI::MM504_spin {
class btn_item;
class com_spinPanel;
}  // namespace UI::MM504_spin

namespace ProjectApp {

class SpinModel;
class SpinUICtrl;
namespace Data {
struct MMSpinVO;
}  // namespace Data

// The lucky spin screen: the charges left, the nine cells, the wheel's turn, the countdown to the
// next charge and the spin button with its video look.
class SpinUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "SpinUI";
    static constexpr std::string_view EmptyCellText = "空";
    static constexpr std::string_view AgainCellText = "Again";
    static constexpr int32_t CashPage = 9;
    static constexpr int32_t AgainPage = 10;
    // Six full turns before the wheel stops on the drawn cell.
    static constexpr float FullTurns = 2160.0f;

    explicit SpinUI(QuorelCore::BaseUICtrl& uiCtrl);

    SpinUICtrl* ctrl = nullptr;
    SpinModel* model = nullptr;
    UI::MM504_spin::com_spinPanel* ui = nullptr;
    int32_t mRemainDiamondCount = 0;

    int32_t MaxDiamondCount() const;
    int32_t RemainDiamondCount() const { return mRemainDiamondCount; }
    // Clamped to 0..MaxDiamondCount; shows that many charge marks, and the countdown at 0.
    void SetRemainDiamondCount(int32_t value);

    void InitSpin();
    void SetItemDate(UI::MM504_spin::btn_item& cell, const Data::MMSpinVO& row, int32_t index);
    void SetBtnSpin(bool isEnable);
    bool IsBtnSpinEnabled() const;
    void RotateTo(int32_t index);
    void UpdateSpinUI();
    void UpdateBtnState();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnUpdate() override;
    void OnClose() override;

  private:
    Toolkit::TweenHandle turn;
    // The countdown's seconds last written, so that a frame writes only a changed text.
    int64_t shownSeconds = -1;
};

}  // namespace ProjectApp
