#pragma once

#include <memory>
#include <string_view>

#include "presentation/BaseUI.h"
#include "toolkit/Tweener.h"

namespace UI::G008_propPush {
class com_propPush;
}  // namespace UI::G008_propPush

namespace ProjectApp {

class PropPushUICtrl;
struct PropPushData;

// The free Reset or Meteor for a rewarded video, offered for 10 s; its callback is told once
// whether the player took the prop.
class PropPushUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PropPushUI";
    static constexpr float CloseDelay = 1.5f;

    explicit PropPushUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~PropPushUI() override;

    PropPushUICtrl* ctrl = nullptr;
    UI::G008_propPush::com_propPush* ui = nullptr;
    Toolkit::TweenHandle mTween;
    float mDuration = 10.0f;
    std::shared_ptr<PropPushData> mData;

    void OnBtnTryAgainClick();
    void UseProp(int32_t prop);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnClose() override;

  private:
    void StartCountdown();
    void SetCountdownRunning(bool running);
    const char* CloseEvent() const;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace ProjectApp
