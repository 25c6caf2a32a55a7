#pragma once

#include <memory>

#include "core/bus/Payload.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class ActivityModel;
class ActivityUI;

// Opens and closes the activity hub and keeps its check-in text on the gift switch. Nothing in
// the game opens the hub yet. Runs only while the hub's switch is on.
class ActivityUICtrl : public QuorelCore::BaseUICtrl {
  public:
    ActivityModel* model = nullptr;

    void Init() override;
    void Dispose() override;
    // The open screen, or null.
    ActivityUI* ui() const;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override;
    void OnDispose() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnInfoUpdated(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
