#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MainLoopOrder.h"
#include "core/bus/Payload.h"
#include "core/mgr/BaseComponentMgr.h"
#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "presentation/screens/SubUI.h"
#include "toolkit/Tweener.h"

namespace Toolkit {
class Object;
class Component;
class Graph;
class Window;
}  // namespace Toolkit

namespace QuorelCore {

class BaseUI;

// One queued screen; the head of the queue is the one being shown.
struct UISequenceInfo {
    std::shared_ptr<BaseUI> ui;
    Payload args;
    bool isLaunch = false;
};

// Where an object moved into a layer window came from. The tokens tell when the object or its
// old parent has gone.
struct UIParentInfo {
    Toolkit::Component* parent = nullptr;
    int32_t index = 0;
    std::weak_ptr<const void> objectLife;
    std::weak_ptr<const void> parentLife;
};

// The screen manager: the toolkit's root and the eleven layer windows, the packages, and the
// whole life of every screen object -- open with mask and open animation, ticks, hide and show,
// close with close animation, destruction -- with the Normal-layer stack, the one-at-a-time
// screen queue and the count of open screens that block taps on world objects. A screen counts
// as open from the start of its open process until the start of its close process; a closing
// screen is kept alive here until it is destroyed. Main thread only.
class UIMgr : public BaseComponentMgr<UIMgr> {
  public:
    UIMgr();
    ~UIMgr() override;
    UIMgr(const UIMgr&) = delete;
    UIMgr& operator=(const UIMgr&) = delete;

    std::string uiDefaultFontName;
    // "UI/" + package name of every shared package, in registration order, without duplicates.
    std::vector<std::string> commonPackagePaths;
    // The layer windows, keyed 0 to 10.
    std::map<int32_t, Toolkit::Window*> uiLayerWindowDict;
    Engine::Vector2 uiCenterPos;
    // Open screens that block world taps; world taps work while it is 0 or less.
    int32_t closeWorldRaycastRefCount = 0;

    int ExecutionOrder() const override { return MainLoopOrder::ScreenManager; }

    void RegisterCommonPackage(std::string_view packageName);
    void RegisterCommonPackages(const std::vector<std::string>& packageNames);
    // Stores the default font name. Fonts are looked up by the toolkit by name; none is loaded
    // here yet, so every font counts as missing and is skipped silently.
    void RegisterFont(std::string_view defaultFontName, const std::vector<std::string>& fontNames);

    // The root, "[UI]" and "[UICache]", the layer windows and the shared packages.
    void Init() override;
    void DisposeBefore() override { DisposeAllUI(); }

    // --- the screen life (through the screen's own operations)
    void Internal_OpenUI(BaseUI& ui, const Payload& arg);
    void Internal_CloseUI(BaseUI& ui);
    void Internal_HideUI(BaseUI& ui);
    void Internal_DisplayUI(BaseUI& ui, const Payload& arg);
    void Internal_OpenUISequence(BaseUI& ui, const Payload& arg);
    void CloseAllUI();
    void DisposeAllUI();
    // Closes, newest first, every open screen that asks to be closed on a scene switch.
    void SwitchSceneCloseAllUI();

    SubUI* OpenSubUI(BaseUI& ui, std::string_view packageName, std::string_view assetName);
    void CloseSubUI(BaseUI& ui, SubUI* subUI);
    void CloseAllSubUI(BaseUI& ui);

    // --- queries
    bool IsExistUI(std::string_view uiName) const;
    BaseUI* GetDynamicUI(std::string_view uiName) const;
    int32_t GetExistDynamicUICount() const { return static_cast<int32_t>(existDynamicUIs.size()); }
    BaseUI* GetNowBaseUI() const;
    BaseUI* GetBeforeBaseUI() const;
    // Open screens in open order, the Normal stack bottom first, the queue head first.
    const std::vector<std::shared_ptr<BaseUI>>& ExistDynamicUIs() const { return existDynamicUIs; }
    const std::vector<std::shared_ptr<BaseUI>>& NormalUIRecord() const { return normalUIRecord; }
    const std::vector<UISequenceInfo>& UISequenceQueue() const { return uiSequenceQueue; }
    // Screens closing behind their close animation.
    int32_t ClosingUICount() const { return static_cast<int32_t>(closingUIs.size()); }
    void OpenBeforeNormalUI();
    void CloseNowNormalUI();

    // --- layer moves
    void SetGObjectUILayer(int32_t layer, const std::vector<Toolkit::Object*>& objects);
    void ResetGObjectUILayer(const std::vector<Toolkit::Object*>& objects);
    // Moved objects still remembered; a moved object's record goes when it is disposed or freed.
    int32_t TempGObjectParentCount() const;
    void SetUILayerAddBottom(BaseUI* ui, int32_t layer);
    void SetUILayerAddTop(BaseUI* ui, int32_t layer);
    Toolkit::Window* GetLayerWindow(int32_t layer) const;

    // --- toolkit utilities
    // Every child of the toolkit's root, in child order.
    std::vector<Toolkit::Object*> GetGRootAllUI() const;
    float GetUIContentScaleFactor() const;
    // At ((root width - its width) / 2, (root height - its height) / 2).
    void SetGObjectPosCenter(Toolkit::Object* object) const;
    // Scaled by (root width / its width, root height / its height); nothing for a zero size.
    void SetGObjectFullScreen(Toolkit::Object* object) const;

    // --- packages
    // False when the package file is missing or refused (the toolkit logs it).
    bool AddUIPackage(std::string_view packageName);
    void RemoveUIPackage(std::string_view packageName);
    static std::string GetUIPackagePath(std::string_view packageName);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    bool CreateUI(BaseUI& ui);
    void RefuseOpen(BaseUI& ui);
    void OpenUIProcess(BaseUI& ui, const Payload& arg);
    void OpenUIAnim(BaseUI& ui);
    void CloseUIAnim(BaseUI& ui);
    void DestroyUI(BaseUI& ui);
    void DisposeUI(BaseUI& ui);
    void SetButtonClickDownEffect(Toolkit::Component& component);
    std::unique_ptr<Toolkit::Object> CreateUIMask(Engine::Color color);
    void ReleaseUIMaskToPool(BaseUI& ui);
    void SetWorldRaycasterEnabled(bool isEnabled);
    void AddNormalBaseUI(BaseUI& ui);
    void RemoveNormalBaseUI(BaseUI& ui);
    void ExecuteOpenUISequence();
    void QuitUISequence(BaseUI& ui);
    void PruneDisposedMoves();
    void ForgetMovedGObject(const Toolkit::Object* object);
    // Closes, newest first, the open screens `pick` chooses.
    template <class Pick>
    void CloseUIs(Pick pick);
    std::shared_ptr<BaseUI> FindClosing(const BaseUI& ui) const;
    static void EraseOne(std::vector<std::shared_ptr<BaseUI>>& list, const BaseUI& ui);

    // Masks given back by closed screens, reused oldest first; owned here while unused.
    std::vector<std::unique_ptr<Toolkit::Object>> uiMaskCacheQueue;
    std::map<Toolkit::Object*, UIParentInfo> tempGObjectParentDict;
    std::vector<std::shared_ptr<BaseUI>> existDynamicUIs;
    std::vector<std::shared_ptr<BaseUI>> tickUpdateUIs;
    // Reused by the per-frame walk, so it allocates nothing in steady state.
    std::vector<std::shared_ptr<BaseUI>> tickSnapshot;
    // Shared: a Normal screen that closes while it is not on top stays listed, so the stack keeps
    // it alive rather than pointing at a freed screen.
    std::vector<std::shared_ptr<BaseUI>> normalUIRecord;
    std::vector<UISequenceInfo> uiSequenceQueue;
    // Screens whose close process ran but which are not destroyed yet (close animation).
    std::vector<std::shared_ptr<BaseUI>> closingUIs;
    // The running open animation of each opening screen, killed when it closes first.
    std::map<const BaseUI*, Toolkit::TweenHandle> openAnims;
    Engine::Ref<Engine::SceneObject> uiGo;
};

}  // namespace QuorelCore
