#pragma once

#include <string>
#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class Component;
class Controller;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

class CommonWindowUICtrl;

// The message window: a title, a text, and one large positive button or a small positive and a
// negative button, with a close button. Its buttons take taps only once its opening has ended.
class CommonWindowUI : public QuorelCore::BaseUI {
  public:
    // Read when a window is made: a caller sets it before dispatching the open id.
    static inline QuorelCore::UILayerType Layer = QuorelCore::UILayerType::Top;

    explicit CommonWindowUI(QuorelCore::BaseUICtrl& uiCtrl);

    CommonWindowUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::Controller* cont_layout = nullptr;
    Toolkit::TextField* text_title = nullptr;
    Toolkit::TextField* text_content = nullptr;
    Toolkit::Button* btn_positiveLarge = nullptr;
    Toolkit::Button* btn_negative = nullptr;
    Toolkit::Button* btn_positiveSmall = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The two-button layout (page 1 of cont_layout).
    bool isShowCancel() const;
    void SetIsShowCancel(bool isShow);
    std::string windowTitle() const;
    void SetWindowTitle(std::string_view text);
    std::string content() const;
    void SetContent(std::string_view text);
    bool isShowClose() const;
    void SetIsShowClose(bool isShow);
    // Reads the small positive button's title; writes both positive buttons'.
    std::string confirmTitle() const;
    void SetConfirmTitle(std::string_view text);
    std::string cancelTitle() const;
    void SetCancelTitle(std::string_view text);
    void EnableClick(bool isEnable);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnOpenUIAnimEnd() override;
    void OnClose() override;
};

}  // namespace ProjectApp
