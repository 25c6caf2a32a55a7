#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/MathTypes.h"
#include "presentation/BaseUICtrl.h"
#include "presentation/windows/ConsumeCoinData.h"

namespace ProjectApp {

class ConsumeCoinUI;

// Shows a floating text from a ConsumeCoinData: it moves 120 units up or down while it fades,
// and closes after its duration. A request while a text is showing only replaces mData.
class ConsumeCoinUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr float MoveDistance = 120;

    // The last payload; none when it was not a ConsumeCoinData.
    std::optional<ConsumeCoinData> mData;

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const QuorelCore::Payload& arg) override;

    // Fills the open text from mData and starts its move.
    void UpdateUIBeforeOpen();
    void PlayAni(float x, float y, TextAniType aniType, float duration);
    void PlayMoveAni(Engine::Vector2 start, Engine::Vector2 end, float duration);

    // The open text, or null.
    ConsumeCoinUI* ui() const;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
