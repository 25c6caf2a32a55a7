#pragma once

#include "activities/hub/ActivityUI.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

// The hub screen its controller makes: binds the list and the close button.
class ActivityUIReailze : public ActivityUI {
  public:
    using ActivityUI::ActivityUI;

  protected:
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    void OnCloseClick(Toolkit::EventContext& context);
};

}  // namespace ProjectApp
