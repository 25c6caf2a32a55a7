#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace ProjectApp {

// The store-rating dialog after a high rating: while it is up the board takes no input; its
// button records the rating and opens the game's store page.
class RateUsRateNowTemplate : public QuorelCore::BaseDialog {
  public:
    Engine::Ref<Canvas::Button> okBtn;

    void OnOkBtnClick();
    // Closes without rating (for a template's own button).
    void Close();
    // The dialog's close button gives the board its input back too, else the board would stay
    // frozen after it.
    void OnCloseBtnClick() override;

    // "closeBtn" and "okBtn": paths below the dialog's object.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    static void SetBoardInput(bool isOpen);

    std::string m_closeBtnPath;
    std::string m_okBtnPath;
};

}  // namespace ProjectApp
