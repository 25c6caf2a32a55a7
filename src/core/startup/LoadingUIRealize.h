#pragma once

#include <cstdint>

#include "core/startup/LoadingUI.h"

namespace QuorelCore {

// The loading screen its controller makes: it binds the bar and the status text and shows the
// status on opening.
class LoadingUIRealize : public LoadingUI {
  public:
    using LoadingUI::LoadingUI;

    void SetLoading(int32_t value);

  protected:
    void OnBind() override;
    void OnOpen(const Payload& arg) override;
};

}  // namespace QuorelCore
