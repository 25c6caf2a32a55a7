#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
class TaskProcedure;
}  // namespace QuorelCore

namespace ProjectApp {

class ChestUI;
class RandomChestModel;

// The random chest of a cleared chest block: on the level flow's request it opens the chest
// window; a rewarded video opens the chest (coins with their flight and payment, or a prop), or
// the player gives it up. The flow's step completes 0.3 s after the window closes, exactly once
// whichever way it closes.
class RandomChestUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr float CompleteDelay = 0.3f;

    RandomChestModel* model = nullptr;
    // The flow's step waiting for this chest, or null.
    std::shared_ptr<QuorelCore::TaskProcedure> mTask;

    // The open chest window, or null while it is closed or closing.
    ChestUI* chestUi() const;

    void OpenUI(const QuorelCore::Payload& payload) override;
    // Completes the waiting step after the payload's seconds (a boxed float) or 0.3 s, then
    // closes the window.
    void CloseUI(const QuorelCore::Payload& payload) override;

    // The open button: a rewarded video, then the draw.
    void OnClickGet();
    void OnClickGiveUp();
    // Coins drawn: counted for the day at once, paid when their flight lands.
    void GetChest(int32_t coins);
    // The prop window's button; that window is never shown.
    void OnClickPropGet();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void OnOpenUIFailed() override;

  private:
    void OnOpenRequest(const QuorelCore::Payload& payload) { OpenUI(payload); }
    void OnCloseRequest(const QuorelCore::Payload& payload) { CloseUI(payload); }
    void OnNewDayStart(const QuorelCore::Payload& payload);
    void OnUIClose(const QuorelCore::Payload& payload);
    void OpenChest();
    void FinishTask(float seconds);

    // One opening of the window: the video asked, the chest opened (it opens once).
    struct Visit {
        bool videoPending = false;
        bool opened = false;
    };
    std::shared_ptr<Visit> mVisit;
    const QuorelCore::BaseUI* mWindow = nullptr;
};

}  // namespace ProjectApp
