#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"
#include "core/module/ModuleRefs.h"
#include "presentation/screens/SubUI.h"
#include "presentation/screens/UIInfo.h"

namespace Toolkit {
class Object;
class Component;
class Window;
class Graph;
}  // namespace Toolkit

namespace QuorelCore {

class BaseUICtrl;
class DynamicAssetLoader;
class UIMgr;

// Base of every screen. A screen object lives from one open to its destruction and is never
// reopened: its controller makes a new one for every opening. Screens are held by shared
// pointers, since the screen manager keeps a closing screen alive until its close animation has
// ended, after its controller has let it go. The screen manager runs the life-cycle steps below;
// everything else only calls Open, Close, Hide and Display. Main thread only.
class BaseUI : public ModuleRefs, public std::enable_shared_from_this<BaseUI> {
  public:
    // A screen without a controller runs no hooks and gets no settings.
    BaseUI();
    // Keeps the controller. The construction hooks (Assignment, OnNew, SetUIInfo, OnInit) are
    // virtual, so they cannot run inside this constructor: New runs them once the concrete
    // screen exists (BaseUICtrl::CreateUI does it; the first Open does it for a screen made by
    // hand).
    explicit BaseUI(BaseUICtrl& uiCtrl);
    BaseUI(const BaseUI&) = delete;
    BaseUI& operator=(const BaseUI&) = delete;
    virtual ~BaseUI();

    UIMgr* uiMgr = nullptr;
    // Looked up by IsExistUI and GetDynamicUI and given to the component; empty cannot open.
    std::string uiName;
    std::string sceneObjectName;
    UIInfo uiInfo;
    BaseUICtrl* baseUICtrl = nullptr;
    // The created component, as object and as component; null outside the open life.
    Toolkit::Object* baseGObj = nullptr;
    Toolkit::Component* baseUI = nullptr;
    Toolkit::Window* baseWindow = nullptr;
    Toolkit::Graph* uiMask = nullptr;
    // Null until the first sub-screen opens.
    std::unique_ptr<std::vector<std::unique_ptr<SubUI>>> subUIs;
    bool isOpen = false;
    bool isVisible = false;
    bool isClose = false;

    // The init step, once: with a controller, Assignment, OnNew, fresh settings, SetUIInfo,
    // OnInit. Nothing without a controller or on a second call.
    void New();
    // The screen's own assets; made on first use, released and disposed when it is destroyed.
    DynamicAssetLoader* loader();

    void Open(const Payload& arg = {});
    void OpenUISequence(const Payload& arg = {});
    // Nothing once the close step has run.
    void Close();
    void Hide();
    void Display(const Payload& arg = {});
    SubUI* OpenSubUI(std::string_view assetName);
    SubUI* OpenSubUI(std::string_view packageName, std::string_view assetName);
    void CloseSubUI(SubUI* subUI);
    void CloseAllSubUI();
    // Asks the controller to close the screen (a mask tap, a close button).
    void CtrlCloseUI();
    BaseUICtrl* UICtrl() const { return baseUICtrl; }
    uint32_t GetOpenUIMsgId() const { return uiInfo.openUIMsgId; }
    uint32_t GetCloseUIMsgId() const { return uiInfo.closeUIMsgId; }
    virtual void PostProcess_UIInfo() {}

  protected:
    // Fills the nine references: the registry and buses of the controller's kind, and the screen
    // manager.
    virtual void Assignment();
    virtual void UnAssignment();
    // Every screen fills its settings here; the base keeps the defaults, and a screen that names
    // no package is refused when it opens.
    virtual void SetUIInfo(UIInfo& /*info*/) {}
    virtual void OnUpdate() {}
    virtual void OnNew() {}
    virtual void OnInit() {}
    virtual void OnBind() {}
    virtual void OnOpenBefore(const Payload& /*arg*/) {}
    virtual void OnOpen(const Payload& /*arg*/) {}
    virtual void OnOpenUIAnimEnd() {}
    virtual void OnClose() {}
    virtual void OnCloseUIAnimEnd() {}
    virtual void OnDestroy() {}
    virtual void OnHide() {}
    virtual void OnDisplay(const Payload& /*arg*/) {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void AddServerListener() {}
    virtual void RemoveServerListener() {}

  private:
    // The steps the screen manager runs, each calling its hooks in the fixed order.
    friend class UIMgr;
    void BindStep() { OnBind(); }
    void OpenBeforeStep(const Payload& arg) { OnOpenBefore(arg); }
    void OpenStep(const Payload& arg);
    void OpenUIAnimEndStep() { OnOpenUIAnimEnd(); }
    void CloseStep();
    void CloseUIAnimEndStep() { OnCloseUIAnimEnd(); }
    void DestroyStep();
    void HideStep();
    void DisplayStep(const Payload& arg);
    void UpdateStep() { OnUpdate(); }

    std::unique_ptr<DynamicAssetLoader> m_loader;
    bool m_isNewDone = false;
    // Counted among the screens that block world taps (only once its open process got there).
    bool m_isCountedBlocking = false;
};

}  // namespace QuorelCore
