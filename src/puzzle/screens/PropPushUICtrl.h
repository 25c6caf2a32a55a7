#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class PropPushUI;
struct PropPushData;

// Opens the free-prop offer with the level flow's PropPushData.
class PropPushUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open window, or null while it is closed or closing.
    PropPushUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    // An offer whose window cannot open is declined at once, so the level flow goes on.
    void OnOpenUIFailed() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    // Answers an offer that gets no window with a refusal, once.
    static void Refuse(const std::shared_ptr<PropPushData>& offer);

    // The offer being opened, until its window has taken it.
    std::shared_ptr<PropPushData> mOpening;
};

}  // namespace ProjectApp
