#pragma once

namespace QuorelCore {

class BaseUICtrl;

// Base of every screen. A screen is made for its screen controller when it opens; its settings
// and life-cycle hooks come with the screen manager.
class BaseUI {
  public:
    explicit BaseUI(BaseUICtrl& uiCtrl) : m_uiCtrl(&uiCtrl) {}
    BaseUI(const BaseUI&) = delete;
    BaseUI& operator=(const BaseUI&) = delete;
    virtual ~BaseUI() = default;

    BaseUICtrl* UICtrl() const { return m_uiCtrl; }

  private:
    BaseUICtrl* m_uiCtrl;
};

}  // namespace QuorelCore
