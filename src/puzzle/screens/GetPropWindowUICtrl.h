#pragma once

#include <cstdint>
#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class GetPropWindowUI;

// Opens the get-prop window for the prop id it is sent; an open request without a known prop
// id is refused.
class GetPropWindowUICtrl : public QuorelCore::BaseUICtrl {
  public:
    int32_t mPropIndex = 0;

    // The open window, or null while it is closed or closing.
    GetPropWindowUI* ui() const;
    void OpenUI(const QuorelCore::Payload& arg) override;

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
