#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace QuorelCore {

class BaseUI;
class RedDotDispatcher;
class TaskProcedure;

// Base of every screen controller, one per screen, kept for the whole run. It makes a new screen
// object for every open request and ignores an open request while it holds an open one; a close
// lets its screen go, so the next open starts fresh. Main thread only.
class BaseUICtrl : public BaseCtrl {
  public:
    BaseUICtrl() { isEnable = true; }
    ~BaseUICtrl() override;

    RedDotDispatcher* redDotDispatcher = nullptr;
    // A chain step that waits for this controller's screen; it is completed at once when the
    // screen cannot be opened, so the chain never hangs on a screen that is not there.
    std::shared_ptr<TaskProcedure> waitingProcedure;

    virtual uint32_t GetOpenUIMsg() const { return 0; }
    virtual uint32_t GetCloseUIMsg() const { return 0; }
    // The standard open: nothing while a screen is held and not closed; otherwise a new screen
    // object (MakeUI) is held and opened with the argument.
    virtual void OpenUI(const Payload& arg);
    // The standard close: the held screen, when not closed, is closed and let go.
    virtual void CloseUI(const Payload& arg);
    void DispatchOpenUI(const Payload& arg);
    void DispatchCloseUI(const Payload& arg);

    // The held screen (null when none).
    BaseUI* HeldUI() const { return m_ui.get(); }

    // The screen manager's word that the screen could not be opened or has been destroyed: the
    // controller lets it go when it holds it.
    void Internal_OnUIOpenFailed(BaseUI& ui);
    void Internal_OnUIDestroyed(BaseUI& ui);

    // Makes a screen of class T for this controller and runs its init step.
    template <class T, class... Args>
    std::shared_ptr<T> CreateUI(Args&&... args) {
        auto ui = std::make_shared<T>(*this, std::forward<Args>(args)...);
        RunNew(*ui);
        return ui;
    }

  protected:
    void Assignment() override;
    void UnAssignment() override;
    // The screen object of this controller's screen: by default the screen type the module
    // registry files under the controller's name without its "Ctrl" ending; null when none.
    virtual std::shared_ptr<BaseUI> MakeUI();
    // Runs when an open was refused; completes the waiting step by default.
    virtual void OnOpenUIFailed();

    std::shared_ptr<BaseUI> m_ui;

  private:
    static void RunNew(BaseUI& ui);
};

}  // namespace QuorelCore
