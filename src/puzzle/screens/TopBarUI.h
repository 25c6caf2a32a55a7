#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/ObjectPool.h"
#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"
#include "presentation/BaseUI.h"
#include "toolkit/Tweener.h"

namespace Toolkit {
class Button;
class Group;
class Object;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::G001_topBar {
class com_topBar;
}  // namespace UI::G001_topBar

namespace ProjectApp::Data {
struct DayTaskDate;
}  // namespace ProjectApp::Data

namespace ProjectApp {

class TopBarUICtrl;

// The bar over the board while the player is in the puzzle: level, target and the running
// score, the four prop buttons with their stock, the hint and pulse of the prop in use, the
// combo line and the flying score numbers of each clear, the level intro and the gift button.
// It also keeps the day tasks' list. Main thread only.
class TopBarUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "TopBarUI";
    static constexpr float ScoreCountSeconds = 2.0f;

    explicit TopBarUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~TopBarUI() override;

    TopBarUICtrl* ctrl = nullptr;
    UI::G001_topBar::com_topBar* ui = nullptr;
    // Hammer, brush, reset, meteor: indexed by prop id.
    std::array<Toolkit::Button*, 4> mPropBtns{};
    Toolkit::TweenHandle mUsingPropTween;
    Engine::Vector3 mScorePos{};
    Toolkit::TextField* mScoreText = nullptr;
    Toolkit::TextField* mGetScoreText = nullptr;
    Toolkit::Transition* mGetScoreTra = nullptr;
    Toolkit::TweenHandle mScoreTweener;
    Toolkit::Transition* mHintTargetTra = nullptr;
    Toolkit::Group* mPropBtnGroup = nullptr;
    QuorelCore::ObjectPool<Toolkit::TextField> mTextFieldPool;
    Toolkit::Transition* traGift = nullptr;
    // The prop buttons' places in the toolkit's root space, refilled at every bind; granted
    // props fly there.
    static inline std::array<Engine::Vector2, 4> SPropBtnsPos{};

    void UpdateProp(bool ani);
    void InitDayData();
    void UpdateDayData(const Data::DayTaskDate& progress);
    void CheckShowGift(bool isFirstEnter);
    void UpdateBtn_GiftState(int32_t taskFinishIndex);
    void SetScoreText(int32_t score);
    void SetScoreTextWithAnim(int32_t endScore);
    void PlayGetScoreTra(int32_t blockCount, int32_t score);
    void PlayEliminateEachTextUi(Engine::Vector2 start, int32_t score, uint8_t colour);
    void PlayEliminateFinalEachTextUi(Engine::Vector2 start, int32_t score, uint8_t colour);
    Toolkit::TextField* ProduceGTextField(const std::string& text, float fontSize,
                                          Engine::Color colour);
    void PlayHintTargetTra();
    void SetCanUseProp(bool canUse);
    void SetMeteorPos();
    void ShowHintBox(const std::string& title, const std::string& content);
    void HideHintBox();
    void PlayUsingPropAni(int32_t propIndex);
    void StopUsingPropAni();
    void OnPropClick(const Toolkit::Object* button);

    // The flying numbers on their way (for the tests and the close).
    int32_t FlyingTextCount() const { return static_cast<int32_t>(mFlying.size()); }

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnUpdate() override;
    void OnClose() override;

  private:
    void BindPropButtons();
    void ReturnTextField(Toolkit::TextField* field);
    static Engine::Color TextColour(uint8_t colour);

    // The text fields taken from the pool and shown now; the root holds them meanwhile.
    std::vector<Toolkit::TextField*> mFlying;
    Toolkit::Button* mPulsedBtn = nullptr;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace ProjectApp
