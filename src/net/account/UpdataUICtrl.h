#pragma once

#include <memory>
#include <optional>

#include "core/bus/Payload.h"
#include "net/account/UpdateUIData.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class LoginModel;
class UpdataUI;

// The update prompt's controller, live only while the prompt is switched on. A show message
// keeps the offer and opens the prompt (an open one now answers for the newer offer); the
// update button hands the offer to the store, the close runs the optional offer's continuation
// of the login once. CommonConst.UpdataStatus is true from a show message until the close.
class UpdataUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The offer of the current prompt; empty when the show message carried none.
    std::optional<UpdateUIData> uIData;
    LoginModel* userModel = nullptr;

    // The open screen, or null.
    UpdataUI* ui() const;

    void Init() override;
    void Dispose() override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    // The update button: the offer's JSON to the native store page; the prompt stays open.
    void OnUpdateClick();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override;
    void OnDispose() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnShowNeed(const QuorelCore::Payload& arg);
    void OnShowMust(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
