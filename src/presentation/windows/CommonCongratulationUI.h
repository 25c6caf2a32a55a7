#pragma once

#include <string_view>

#include "engine/render/MathTypes.h"
#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class Component;
class Loader;
class TextField;
class Transition;
}  // namespace Toolkit

namespace ProjectApp {

class CommonCongratulationUICtrl;

// The reward window: a large reward picture, the reward text beside its small icon, a title and
// up to three buttons described by its payload. Its buttons take no taps while its opening plays.
class CommonCongratulationUI : public QuorelCore::BaseUI {
  public:
    explicit CommonCongratulationUI(QuorelCore::BaseUICtrl& uiCtrl);

    Toolkit::Loader* gld_reward = nullptr;
    Toolkit::Loader* gld_icon = nullptr;
    Toolkit::TextField* text_reward = nullptr;
    Toolkit::TextField* text_title = nullptr;
    Toolkit::Button* btn_first = nullptr;
    Toolkit::Button* btn_second = nullptr;
    Toolkit::Button* btn_close = nullptr;
    Toolkit::Transition* tra_open = nullptr;
    CommonCongratulationUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;

    void SetRewardText(std::string_view text);
    // These leave what the package shows for an empty value.
    void SetRewardUrl(std::string_view url);
    void SetIconUrl(std::string_view url);
    void SetTitleText(std::string_view text);
    // The large picture's position in the screen toolkit's root space.
    Engine::Vector2 GetChestPos() const;
    void EnableClick(bool isEnable);
    // The opening transition, with the buttons off until it ends.
    void Play();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnClose() override;
};

}  // namespace ProjectApp
