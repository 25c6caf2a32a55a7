#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/time/Routine.h"
#include "presentation/BaseUI.h"

namespace UI::G501_encourage {
class com_container;
class com_encourage;
}  // namespace UI::G501_encourage

namespace ProjectApp {

class EncourageUICtrl;

// Open while the player is in the puzzle: praises big clears with an animated word, its sound
// and fireworks, and shows the stage-clear banner once the score has reached the target.
class EncourageUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "EncourageUI";
    enum class AnimType : int32_t { Good = 0, Great = 1, Excellent = 2, Amazing = 3 };
    static constexpr const char* FireworksPath = "Prefab/FireworksEffect/FireworksEffect";

    explicit EncourageUI(QuorelCore::BaseUICtrl& uiCtrl);

    EncourageUICtrl* ctrl = nullptr;
    UI::G501_encourage::com_container* ui = nullptr;
    // The stage-clear banner, made when the screen opens and disposed when it closes.
    UI::G501_encourage::com_encourage* passUi = nullptr;

    void PlayAnim(AnimType type);
    // `count` fireworks, each after a random 0.6 to 1.0 s, over the top of the board.
    static void PlayFireWorksEffect(int32_t count);
    void PlayPassAnim(bool needAnim);
    void SetPassActive(bool active);
    void HidePassUi();
    bool HasShowPassUi() const;
    // Praise components on show now (each goes when its transition ends).
    int32_t PraiseCount() const { return mPraiseCount; }

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnClose() override;

  private:
    static Engine::Routine CoFireWorks(int32_t count);
    int32_t mPraiseCount = 0;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace ProjectApp
