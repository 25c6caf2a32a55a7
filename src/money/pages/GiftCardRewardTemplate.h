#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "engine/render/MathTypes.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace Canvas {
class Image;
class Text;
}  // namespace Canvas

namespace ProjectApp {

class GpCardCtrl;

// The cash reward popup: the amount shown when it opens (a fixed one, or the cash engine's draw),
// a collect that is free for the first cash rewards and needs a video after, the payment of
// exactly that amount, and a flight of pieces towards the balance before it closes.
class GiftCardRewardTemplate : public QuorelCore::BaseDialog {
  public:
    static constexpr std::string_view DesKey = "Get paypal card rewards";
    static constexpr std::string_view BtnKey = "Collect";
    static constexpr std::string_view SuccessEvent = "pp_card_reward_success";
    static constexpr std::string_view VideoPlacement = "INDEX_REWARD";
    static constexpr std::string_view FlightRoot = "CollectAniRoot";
    static constexpr float CloseAfter = 0.75f;
    static constexpr float FinishAfter = 1.25f;
    static constexpr float ScatterBase = 800.0f;
    static constexpr float ScatterMinFactor = 0.3f;
    static constexpr float ScatterMaxFactor = 2.0f;
    static constexpr float ScatterSpacing = 500.0f;
    static constexpr int ScatterRedraws = 101;

    Engine::Ref<Canvas::Button> giftCardBtn;
    Engine::Ref<Canvas::Text> rewardText;
    Engine::Ref<Canvas::Button> collectBtn;
    Engine::Ref<Canvas::Image> rewardTypeImg;
    Engine::Ref<Canvas::Text> desText;
    Engine::Ref<Canvas::Text> btnText;
    // The resource path of the flight effect.
    std::string flightEffect;
    GpCardCtrl* gpCardCtrl = nullptr;

    float CustomReward() const { return m_customReward; }
    void SetCustomReward(float dollars) { m_customReward = dollars; }
    bool IsCustomReward() const { return m_customReward >= 0; }
    const std::string& OutputPlacement() const { return m_outputPlacement; }
    void SetOutputPlacement(std::string placement) { m_outputPlacement = std::move(placement); }
    // The amount shown, which a collect pays.
    float ShownReward() const { return m_shownReward; }

    void OnCollectBtnClick();
    void VideoAdCallback(bool earned);
    void OnUpdateUI_GiftCardUpdateCredit(const QuorelCore::Payload& /*payload*/) {}

    // A scatter offset at least ScatterSpacing from the points used so far, when one is found
    // within the redraws; it joins the used points.
    static Engine::Vector3 GetNextEndPos(std::vector<Engine::Vector3>& used);

    // "closeBtn", "giftCardBtn", "rewardText", "collectBtn", "rewardTypeImg", "desText",
    // "btnText" (paths below the dialog's object) and "flightEffect".
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ShowReward();
    void PlayCollectAni(std::function<void()> onComplete);
    Engine::Vector3 FlightTarget() const;
    static void StoreOutputTime();

    PageParts m_parts;
    QuorelCore::ListenerSet m_listeners;
    float m_customReward = -1;
    std::string m_outputPlacement;
    float m_shownReward = 0;
    bool m_collected = false;
};

}  // namespace ProjectApp
