#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class ExitToRetainModel;
class ExitToRetainUI;

// Opens the exit popup when the lobby reports the back key (on the control bus; the same id on
// the screen bus means something else) or on its own open message, and fills the variant the
// gift switch selects.
class ExitToRetainUICtrl : public QuorelCore::BaseUICtrl {
  public:
    ExitToRetainModel* model = nullptr;

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const QuorelCore::Payload& arg) override;
    // The open popup, or null.
    ExitToRetainUI* ui() const;
    // Quits as the popup's quit button does; nothing calls it.
    void ExitGame();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
