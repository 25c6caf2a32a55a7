/*
 * Builds the toolkit root with one window per layer, then takes screens through opening, hiding,
 * closing and destruction. An open request creates the component from its package, lists the
 * screen in existDynamicUIs and runs its hooks; a close takes it off that list, may play an
 * animation while closingUIs holds it, and ends in DestroyUI. Hooks, messages and controllers can
 * call back in at many points, so the steps keep a shared_ptr to the screen and check the lists
 * again. The Normal stack, the screen queue, the mask pool and the record of moved objects hang on
 * these same paths. Init must run before a screen is opened.
 */
#include "presentation/screens/UIMgr.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "core/app/AppConst.h"
#include "core/app/AppObjConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "presentation/BaseUI.h"
#include "presentation/BaseUICtrl.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIMgrConst.h"
#include "toolkit/Button.h"
#include "toolkit/CastError.h"
#include "toolkit/Component.h"
#include "toolkit/Config.h"
#include "toolkit/Graph.h"
#include "toolkit/Package.h"
#include "toolkit/Root.h"
#include "toolkit/Window.h"
#include "util/log/LogUtil.h"
#include "util/scene/LayerMaskConst.h"

namespace QuorelCore {

namespace {

// A bound class whose package disagrees with it (a member missing or of another kind at its
// index) fails its construction; the error is logged and nothing is built, so the screen is
// refused like a missing one instead of the error leaving the open request half done.
std::unique_ptr<Toolkit::Object> CreatePackageObject(std::string_view packageName,
                                                     std::string_view assetName) {
    // Only CastError turns into a null result; an exception of another type still passes through
    // to the caller.
    try {
        return Toolkit::Package::CreateObject(packageName, assetName);
    } catch (const Toolkit::CastError& error) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0}/{1} Failed: {2}", packageName, assetName,
                                std::string(error.what()));
        return nullptr;
    }
}

// Where the screen toolkit's camera looks, far from the world.
constexpr Engine::Vector3 UICameraPos{10000, 10000, 0};
// A square drawn around the root's centre, large enough to pass the screen edges: on a root 1920
// wide the centre is 960, so the mask spans -1540 to 3460.
constexpr float UIMaskSize = 5000;

// Compares addresses, not names or assets, so two screens of the same kind count as different
// ones.
bool Holds(const std::vector<std::shared_ptr<BaseUI>>& list, const BaseUI& ui) {
    return std::any_of(list.begin(), list.end(),
                       [&ui](const std::shared_ptr<BaseUI>& each) { return each.get() == &ui; });
}

// The screen's class name without its namespace, for error lines.
std::string TypeNameOf(const BaseUI& ui) {
    // For a class QuorelCore::ShopUI the demangled text has its last "::" at index 10, so 12
    // characters are cut and "ShopUI" is left. If demangling fails, the raw name is used instead.
    const char* raw = typeid(ui).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string_view name = status == 0 && demangled != nullptr ? demangled.get() : raw;
    if (std::size_t colon = name.rfind("::"); colon != std::string_view::npos) {
        name.remove_prefix(colon + 2);
    }
    // The view points into the demangled buffer, which is freed on return, so the text has to be
    // copied out here.
    return std::string(name);
}

// The payload is made from the screen's address and not from a shared_ptr, so a listener must not
// count on it to keep the screen alive after the dispatch.
Payload UIPayload(BaseUI& ui) {
    return Payload(&ui);
}

}  // namespace

UIMgr::UIMgr() = default;
UIMgr::~UIMgr() = default;

// Stores the path only, once per package; Init is what loads the list, so registration belongs
// before Init.
void UIMgr::RegisterCommonPackage(std::string_view packageName) {
    std::string path = GetUIPackagePath(packageName);
    if (std::find(commonPackagePaths.begin(), commonPackagePaths.end(), path) ==
        commonPackagePaths.end()) {
        commonPackagePaths.push_back(std::move(path));
    }
}

void UIMgr::RegisterCommonPackages(const std::vector<std::string>& packageNames) {
    for (const std::string& packageName : packageNames) {
        RegisterCommonPackage(packageName);
    }
}

// Keeps the default font name until Init hands it to the toolkit configuration; the list of
// further fonts is ignored.
void UIMgr::RegisterFont(std::string_view defaultFontName,
                         const std::vector<std::string>& /*fontNames*/) {
    uiDefaultFontName = defaultFontName;
}

// --- set-up ---

void UIMgr::Init() {
    // The scene object doubles as the "already set up" mark, so a second call changes nothing
    // while it lives.
    if (uiGo.Get() != nullptr) {
        return;
    }
    LogUtil::Log("[UIMgr]InitUIMgr");
    Engine::SceneObject* frame = AppObjConst::QuorelFrameGo.Get();
    Engine::SceneObject* go = Engine::SceneObject::Create(AppObjConst::UIGoName, frame);
    go->GetTransform().SetLayer(LayerMaskConst::UI);
    go->GetTransform().SetPosition(UICameraPos);
    AppObjConst::UIGo = go;
    uiGo = go;
    AppObjConst::UICacheGo = Engine::SceneObject::Create(AppObjConst::UICacheGoName, frame);

    Toolkit::Config::defaultFont = uiDefaultFontName;
    Toolkit::Root* root = Toolkit::Root::Create();
    root->SetContentScale(AppConst::UIResolution.first, AppConst::UIResolution.second);
    if (Engine::SceneObject* stage = root->StageObject(); stage != nullptr) {
        stage->SetParent(go, false);
    }
    // New masks are placed at this point, so it must be known before the first masked screen
    // opens.
    uiCenterPos = {root->Width() * 0.5f, root->Height() * 0.5f};
    // A moved object that goes (a flown holder, a trail) takes its record with it.
    root->onObjectDisposed.Add(
        Toolkit::Delegate<const Toolkit::Object*>::Of<&UIMgr::ForgetMovedGObject>(this));
    LogUtil::LogFormat("[UIMgr]StandardResolution: ({0}, {1})", AppConst::StandardResolution.first,
                       AppConst::StandardResolution.second);

    // The loop number serves as name index, sorting order and dictionary key at once, so
    // AllUILayer has to stay in the order of UILayerType. UILayerType::None is -1 and gets no
    // window.
    for (int32_t layer = 0; layer < UILayerConst::LayerCount; ++layer) {
        auto window = std::make_unique<Toolkit::Window>();
        window->name = UILayerConst::AllUILayer[static_cast<std::size_t>(layer)];
        window->SetSize(root->Width(), root->Height());
        window->SetSortingOrder(layer);
        // The root takes ownership of the window; the dictionary keeps a plain pointer to it.
        uiLayerWindowDict[layer] = root->ShowWindow(std::move(window));
    }

    // Starts from an empty package table, so the common packages must be added after this call and
    // not before it.
    Toolkit::Package::RemoveAllPackages();
    for (const std::string& path : commonPackagePaths) {
        Toolkit::Package::AddPackage(path);
    }
}

// --- toolkit utilities ---

std::vector<Toolkit::Object*> UIMgr::GetGRootAllUI() const {
    std::vector<Toolkit::Object*> all;
    if (Toolkit::Root* root = Toolkit::Root::Instance(); root != nullptr) {
        for (const std::unique_ptr<Toolkit::Object>& child : root->Children()) {
            all.push_back(child.get());
        }
    }
    return all;
}

// Without a root the factor is 1, so callers can multiply or divide by it before Init.
float UIMgr::GetUIContentScaleFactor() const {
    Toolkit::Root* root = Toolkit::Root::Instance();
    return root != nullptr ? root->ContentScaleFactor() : 1.0f;
}

// Places the top-left corner so that the unscaled size is centred: on a root 1920 wide, an object
// 400 wide gets x = (1920 - 400) * 0.5 = 760.
void UIMgr::SetGObjectPosCenter(Toolkit::Object* object) const {
    Toolkit::Root* root = Toolkit::Root::Instance();
    if (object == nullptr || root == nullptr) {
        return;
    }
    object->SetPosition((root->Width() - object->Width()) * 0.5f,
                        (root->Height() - object->Height()) * 0.5f);
}

// Stretches each axis on its own, so the proportions are not kept: 960 x 270 on a root of 1920 x
// 1080 gets the scale 2 by 4. An object with a zero side is left alone, as its size is the
// divisor.
void UIMgr::SetGObjectFullScreen(Toolkit::Object* object) const {
    Toolkit::Root* root = Toolkit::Root::Instance();
    if (object == nullptr || root == nullptr || object->Width() == 0 || object->Height() == 0) {
        return;
    }
    object->SetScale(root->Width() / object->Width(), root->Height() / object->Height());
}

// --- packages ---

bool UIMgr::AddUIPackage(std::string_view packageName) {
    if (packageName.empty()) {
        return false;
    }
    // A package that is already loaded counts as success without being added again, which lets
    // screens and sub-screens ask for it each time they open.
    if (Toolkit::Package::GetByName(packageName) != nullptr) {
        return true;
    }
    return Toolkit::Package::AddPackage(GetUIPackagePath(packageName)) != nullptr;
}

void UIMgr::RemoveUIPackage(std::string_view packageName) {
    Toolkit::Package::RemovePackage(packageName);
}

// The package name becomes a path under the UI folder, so "Shop" gives "UI/Shop".
std::string UIMgr::GetUIPackagePath(std::string_view packageName) {
    return "UI/" + std::string(packageName);
}

// Null for a number without a window, such as -1 or 11; callers have to test the result.
Toolkit::Window* UIMgr::GetLayerWindow(int32_t layer) const {
    auto found = uiLayerWindowDict.find(layer);
    return found != uiLayerWindowDict.end() ? found->second : nullptr;
}

// --- the open process ---

void UIMgr::Internal_OpenUI(BaseUI& ui, const Payload& arg) {
    // Held for the whole process: a refused open lets the controller drop the screen.
    std::shared_ptr<BaseUI> self = ui.weak_from_this().lock();
    // Locking the weak pointer gives null for a screen no shared_ptr owns, where shared_from_this
    // would throw. OpenUIProcess relies on this check having passed.
    if (self == nullptr) {
        LogUtil::LogErrorFormat("[UIMgr]Open {0} Refused: Not Held By Its Controller",
                                TypeNameOf(ui));
        return;
    }
    // A screen still playing its close animation counts as open too, since its component has not
    // been destroyed yet.
    if (Holds(existDynamicUIs, ui) || Holds(closingUIs, ui)) {
        LogUtil::LogWarningFormat("[UIMgr]Open {0} Ignored: Already Open", ui.uiName);
        return;
    }
    if (ui.isClose) {
        // A destroyed screen object is never reopened; a queue entry of it moves on.
        LogUtil::LogWarningFormat("[UIMgr]Open {0} Ignored: Already Destroyed", ui.uiName);
        QuitUISequence(ui);
        return;
    }
    if (!CreateUI(ui)) {
        RefuseOpen(ui);
        return;
    }
    OpenUIProcess(ui, arg);
}

// The controller may drop its screen inside the callback; the share held by Internal_OpenUI keeps
// the reference valid for the queue step that follows.
void UIMgr::RefuseOpen(BaseUI& ui) {
    if (ui.baseUICtrl != nullptr) {
        ui.baseUICtrl->Internal_OnUIOpenFailed(ui);
    }
    QuitUISequence(ui);
}

// Gives the screen its component, mask and place in the layer window. The checks that can fail all
// come before the screen's fields are written, so a refused screen keeps no pointer to an object
// that is about to be freed.
bool UIMgr::CreateUI(BaseUI& ui) {
    const UIInfo& info = ui.uiInfo;
    if (ui.uiName.empty()) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Name Is Null", TypeNameOf(ui),
                                info.packageName, info.assetName);
        return false;
    }
    Toolkit::Window* window = GetLayerWindow(static_cast<int32_t>(info.layerType));
    std::unique_ptr<Toolkit::Object> object;
    if (AddUIPackage(info.packageName)) {
        object = CreatePackageObject(info.packageName, info.assetName);
    }
    Toolkit::Component* component = object != nullptr ? object->AsComponent() : nullptr;
    if (component == nullptr || window == nullptr) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Not Found", ui.uiName,
                                info.packageName, info.assetName);
        return false;
    }
    ui.baseGObj = component;
    ui.baseUI = component;
    // The component's own name is saved before the screen's name replaces it on the next line.
    ui.sceneObjectName = component->name;
    component->name = ui.uiName;
    Toolkit::Root* root = Toolkit::Root::Instance();
    component->SetSize(root->Width(), root->Height());
    SetButtonClickDownEffect(*component);
    if (info.gComType == UIGComType::Window) {
        // As gives the component as a window if it is one; baseWindow is set only for screens that
        // declare the Window kind.
        ui.baseWindow = component->As<Toolkit::Window>();
    }
    if (info.isNeedUIMask) {
        std::unique_ptr<Toolkit::Object> maskObject = CreateUIMask(info.uiMaskCustomColor);
        // The cast needs no check because both paths of CreateUIMask yield a Graph: a new one, or
        // one that ReleaseUIMaskToPool put into the queue.
        auto* mask = static_cast<Toolkit::Graph*>(maskObject.get());
        ui.uiMask = mask;
        // Index 0 puts the mask beneath the rest of the screen's content, so it covers what lies
        // behind without hiding the screen itself. The component now owns it, and uiMask is only a
        // plain pointer.
        component->AddChildAt(std::move(maskObject), 0);
        if (info.isNeedUIMaskCloseEvent) {
            // The handler sits on a mask that the screen refers to, so it holds the screen weakly;
            // a strong pointer would let the mask keep its own screen alive.
            std::weak_ptr<BaseUI> weak = ui.weak_from_this();
            mask->OnClick().Add([weak](Toolkit::EventContext&) {
                if (std::shared_ptr<BaseUI> target = weak.lock()) {
                    target->CtrlCloseUI();
                }
            });
        }
    }
    // Ownership moves into the layer window here; until this line an early return would have freed
    // the component with its unique_ptr.
    window->AddChild(std::move(object));
    return true;
}

void UIMgr::OpenUIProcess(BaseUI& ui, const Payload& arg) {
    std::shared_ptr<BaseUI> self = ui.shared_from_this();
    // Listed before the first hook runs, because a hook that closes its own screen is only heard
    // by Internal_CloseUI if the screen is in this list.
    existDynamicUIs.push_back(self);
    // A hook may close its own screen; the process stops at the first step that finds it gone.
    auto stillOpen = [this, &ui] { return Holds(existDynamicUIs, ui); };
    ui.BindStep();
    if (!stillOpen()) {
        return;
    }
    ui.OpenBeforeStep(arg);
    if (!stillOpen()) {
        return;
    }
    ui.OpenStep(arg);
    if (!stillOpen()) {
        return;
    }
    // Joins the stack after the open hooks and before the message, so listeners of UIEvent_UIOpen
    // already find the screen through GetNowBaseUI.
    AddNormalBaseUI(ui);
    AppDispatcher::Instance()->Dispatch(AppMsg::UIEvent_UIOpen, UIPayload(ui));
    if (!stillOpen()) {
        return;
    }
    // Ticking, tap blocking and the animation start only after the last check, so a screen closed
    // by a hook or listener never enters them.
    if (ui.uiInfo.isTickUpdate) {
        tickUpdateUIs.push_back(self);
    }
    if (ui.uiInfo.isClosetWorldRaycast) {
        // Marks that this screen has raised the blocking count. DestroyUI lowers it only when the
        // mark is set, so a screen that closed before this point does not take away a block
        // belonging to another.
        ui.m_isCountedBlocking = true;
        SetWorldRaycasterEnabled(false);
    }
    if (UIMgrConst::IsEnableOpenUIAnim && ui.uiInfo.isNeedOpenAnim) {
        OpenUIAnim(ui);
    }
}

// Walks the children and their nested components. It does not go inside a button, and the
// component passed in is not changed itself, even if it is a button.
void UIMgr::SetButtonClickDownEffect(Toolkit::Component& component) {
    for (const std::unique_ptr<Toolkit::Object>& child : component.Children()) {
        if (auto* button = child->As<Toolkit::Button>(); button != nullptr) {
            button->SetPivot(0.5f, 0.5f);
            button->pressEffect = true;
        } else if (Toolkit::Component* inner = child->AsComponent(); inner != nullptr) {
            SetButtonClickDownEffect(*inner);
        }
    }
}

// A new mask, or the oldest given back, in the colour.
std::unique_ptr<Toolkit::Object> UIMgr::CreateUIMask(Engine::Color color) {
    if (uiMaskCacheQueue.empty()) {
        auto mask = std::make_unique<Toolkit::Graph>();
        mask->name = "UIMask";
        mask->SetSize(UIMaskSize, UIMaskSize);
        mask->SetPivot(0.5f, 0.5f, true);
        mask->SetPosition(uiCenterPos);
        mask->DrawRect(0, Engine::Color::Black(), color);
        return mask;
    }
    // The front entry is the one that has waited longest. It keeps its size, pivot and place from
    // when it was first made, so only the look is set again.
    std::unique_ptr<Toolkit::Object> reused = std::move(uiMaskCacheQueue.front());
    uiMaskCacheQueue.erase(uiMaskCacheQueue.begin());
    auto* graph = static_cast<Toolkit::Graph*>(reused.get());
    graph->SetColor(color);
    graph->SetAlpha(color.a);
    graph->SetVisible(true);
    return reused;
}

// Has to run before DisposeUI: the mask is a child of the screen's component, and once baseUI is
// null it can no longer be taken out of it.
void UIMgr::ReleaseUIMaskToPool(BaseUI& ui) {
    Toolkit::Graph* mask = ui.uiMask;
    ui.uiMask = nullptr;
    if (mask == nullptr || ui.baseUI == nullptr) {
        return;
    }
    std::unique_ptr<Toolkit::Object> owned = ui.baseUI->RemoveChild(mask);
    if (owned == nullptr) {
        return;
    }
    // The handler belongs to the screen that is closing. The next screen adds its own, and without
    // this the old one would stay on the mask beside it.
    mask->OnClick().Clear();
    mask->SetVisible(false);
    uiMaskCacheQueue.push_back(std::move(owned));
}

// Scales the component from the effect scale to full size about its middle, which is why the pivot
// is set first.
void UIMgr::OpenUIAnim(BaseUI& ui) {
    Toolkit::Object* component = ui.baseGObj;
    component->SetPivot(0.5f, 0.5f);
    component->SetScale(UIMgrConst::OpenUIAnimEffectScale);
    std::weak_ptr<BaseUI> weak = ui.weak_from_this();
    Toolkit::Tweener* tween =
        Toolkit::Tweens::ScaleTo(*component, {1, 1}, UIMgrConst::OpenUIAnimEffectTime);
    tween->SetEase(Tween::Ease::OutBack).OnComplete([this, weak] {
        std::shared_ptr<BaseUI> target = weak.lock();
        if (target == nullptr) {
            return;
        }
        // The entry goes before the end hook runs, so a close called from that hook finds no tween
        // left to stop.
        openAnims.erase(target.get());
        if (!target->isClose) {
            target->OpenUIAnimEndStep();
        }
    });
    // The key is a plain pointer. It cannot outlast the screen on the close path, as
    // Internal_CloseUI removes it before destruction.
    openAnims[&ui] = Toolkit::TweenHandle(tween);
}

// --- the close process ---

void UIMgr::Internal_CloseUI(BaseUI& ui) {
    auto found =
        std::find_if(existDynamicUIs.begin(), existDynamicUIs.end(),
                     [&ui](const std::shared_ptr<BaseUI>& each) { return each.get() == &ui; });
    if (found == existDynamicUIs.end()) {
        return;
    }
    // Copied before the erase, since the list may hold the last share and the rest of the method
    // still works on the screen.
    std::shared_ptr<BaseUI> self = *found;
    // Leaving the list before CloseStep makes closing safe to repeat: a hook that closes the same
    // screen again finds nothing and returns.
    existDynamicUIs.erase(found);
    RemoveNormalBaseUI(ui);
    if (ui.uiInfo.isTickUpdate) {
        EraseOne(tickUpdateUIs, ui);
    }
    // Stops an opening animation that is still running, so that it does not scale the component
    // against the closing one.
    if (auto anim = openAnims.find(&ui); anim != openAnims.end()) {
        Toolkit::TweenHandle handle = anim->second;
        openAnims.erase(anim);
        handle.Kill(false);
    }
    ui.CloseStep();
    if (UIMgrConst::IsEnableCloseUIAnim && ui.uiInfo.isNeedCloseAnim && ui.baseGObj != nullptr) {
        // The tween's callback holds the screen weakly, so this list is what keeps it alive until
        // the animation ends.
        closingUIs.push_back(self);
        CloseUIAnim(ui);
        return;
    }
    DestroyUI(ui);
}

void UIMgr::CloseUIAnim(BaseUI& ui) {
    std::weak_ptr<BaseUI> weak = ui.weak_from_this();
    Toolkit::Tweener* tween = Toolkit::Tweens::ScaleTo(
        *ui.baseGObj, UIMgrConst::OpenUIAnimEffectScale, UIMgrConst::OpenUIAnimEffectTime);
    tween->SetEase(Tween::Ease::InBack).OnComplete([this, weak] {
        std::shared_ptr<BaseUI> target = weak.lock();
        // Membership in closingUIs is the sign that destruction is still due; DestroyUI and
        // OnDestroy take the screen out, and a late callback then does nothing.
        if (target == nullptr || !Holds(closingUIs, *target)) {
            return;
        }
        // Off its layer window first; destruction then gives the mask back and disposes it.
        std::unique_ptr<Toolkit::Object> detached;
        if (target->baseGObj != nullptr) {
            detached = target->baseGObj->RemoveFromParent();
        }
        target->CloseUIAnimEndStep();
        DestroyUI(*target);
        // The component is disposed by now, but it is still the target of the tween whose callback
        // is running, so its memory is kept to the end of the frame.
        Toolkit::Root::KeepUntilFrameEnd(std::move(detached));
    });
}

// The last step for a screen, reached straight from Internal_CloseUI or after its close animation.
// The mask goes back first and sub-screens close next, because both still need the component that
// DisposeUI then clears.
void UIMgr::DestroyUI(BaseUI& ui) {
    // closingUIs and the controller may both let go of the screen below; this share keeps it valid
    // through the message and the queue step.
    std::shared_ptr<BaseUI> self = ui.shared_from_this();
    if (ui.uiInfo.isNeedUIMask) {
        ReleaseUIMaskToPool(ui);
    }
    if (ui.m_isCountedBlocking) {
        ui.m_isCountedBlocking = false;
        SetWorldRaycasterEnabled(true);
    }
    CloseAllSubUI(ui);
    DisposeUI(ui);
    ui.DestroyStep();
    EraseOne(closingUIs, ui);
    AppDispatcher::Instance()->Dispatch(AppMsg::UIEvent_UIClose, UIPayload(ui));
    if (ui.baseUICtrl != nullptr) {
        ui.baseUICtrl->Internal_OnUIDestroyed(ui);
    }
    // Comes last because it may open the next queued screen at once, and by then this one has been
    // announced as closed and reported to its controller.
    QuitUISequence(ui);
}

void UIMgr::DisposeUI(BaseUI& ui) {
    if (ui.baseGObj != nullptr) {
        ui.baseGObj->Dispose();
    }
    ui.baseGObj = nullptr;
    ui.baseUI = nullptr;
}

// --- hide and show ---

void UIMgr::Internal_HideUI(BaseUI& ui) {
    ui.HideStep();
    AppDispatcher::Instance()->Dispatch(AppMsg::UIEvent_UIHide, UIPayload(ui));
}

void UIMgr::Internal_DisplayUI(BaseUI& ui, const Payload& arg) {
    ui.DisplayStep(arg);
    AppDispatcher::Instance()->Dispatch(AppMsg::UIEvent_UIDisplay, UIPayload(ui));
}

// --- world taps ---

void UIMgr::SetWorldRaycasterEnabled(bool isEnabled) {
    // Counts the blockers, so taps come back only with the last one: two blocking screens make 2,
    // closing one leaves 1 and taps stay off, closing the other gives 0 and they return.
    closeWorldRaycastRefCount += isEnabled ? -1 : 1;
    if (CameraMgr* cameraMgr = CameraMgr::Instance(); cameraMgr != nullptr) {
        cameraMgr->SetWorldRaycasterEnabled(closeWorldRaycastRefCount <= 0);
    }
}

// --- the Normal stack ---

namespace {

// Equal package and asset mean the same kind of screen, even for two separate objects.
bool SameScreen(const BaseUI& a, const BaseUI& b) {
    return a.uiInfo.packageName == b.uiInfo.packageName && a.uiInfo.assetName == b.uiInfo.assetName;
}

}  // namespace

void UIMgr::AddNormalBaseUI(BaseUI& ui) {
    if (ui.uiInfo.layerType != UILayerType::Normal) {
        return;
    }
    // A screen of the same kind as the top one is not added, so the stack does not hold two of a
    // kind in a row.
    if (!normalUIRecord.empty() && SameScreen(*normalUIRecord.back(), ui)) {
        return;
    }
    normalUIRecord.push_back(ui.shared_from_this());
}

void UIMgr::RemoveNormalBaseUI(BaseUI& ui) {
    // Only a close of the kind on top changes the stack. With A then B recorded, closing A leaves
    // both entries, so GetBeforeBaseUI can still supply A's open id for the way back.
    if (ui.uiInfo.layerType != UILayerType::Normal || normalUIRecord.empty() ||
        !SameScreen(*normalUIRecord.back(), ui)) {
        return;
    }
    EraseOne(normalUIRecord, ui);
}

BaseUI* UIMgr::GetNowBaseUI() const {
    return normalUIRecord.empty() ? nullptr : normalUIRecord.back().get();
}

BaseUI* UIMgr::GetBeforeBaseUI() const {
    // With A, B and C recorded the size is 3, so index 1 gives B, the one beneath the top.
    return normalUIRecord.size() < 2 ? nullptr : normalUIRecord[normalUIRecord.size() - 2].get();
}

void UIMgr::OpenBeforeNormalUI() {
    if (normalUIRecord.size() < 2) {
        return;
    }
    // Read before the close, since closing the top takes it off the stack and the second entry
    // would then be a different screen.
    uint32_t openId = GetBeforeBaseUI()->GetOpenUIMsgId();
    CloseNowNormalUI();
    if (openId != 0) {
        UICtrlDispatcher::Instance()->Dispatch(openId);
    }
}

void UIMgr::CloseNowNormalUI() {
    BaseUI* top = GetNowBaseUI();
    if (top != nullptr && top->GetCloseUIMsgId() != 0) {
        // The close is asked for by message and not done here, so the screen goes only if
        // something listens for that id.
        UICtrlDispatcher::Instance()->Dispatch(top->GetCloseUIMsgId());
    }
}

// --- the screen queue ---

void UIMgr::Internal_OpenUISequence(BaseUI& ui, const Payload& arg) {
    std::shared_ptr<BaseUI> self = ui.weak_from_this().lock();
    if (self == nullptr) {
        LogUtil::LogErrorFormat("[UIMgr]Queue {0} Refused: Not Held By Its Controller",
                                TypeNameOf(ui));
        return;
    }
    // Queued screens open one at a time. With A and B added, A opens at once and B waits until A
    // is destroyed or refused, when QuitUISequence takes A out and launches B.
    uiSequenceQueue.push_back(UISequenceInfo{std::move(self), arg, false});
    ExecuteOpenUISequence();
}

void UIMgr::ExecuteOpenUISequence() {
    if (uiSequenceQueue.empty() || uiSequenceQueue.front().isLaunch) {
        return;
    }
    // Set before Open, so a queue call made from inside the opening sees the front entry as
    // launched and does not open it twice.
    uiSequenceQueue.front().isLaunch = true;
    // Screen and arguments are copied because a refused open removes the front entry while Open is
    // still running.
    std::shared_ptr<BaseUI> ui = uiSequenceQueue.front().ui;
    Payload args = uiSequenceQueue.front().args;
    ui->Open(args);
}

void UIMgr::QuitUISequence(BaseUI& ui) {
    // Only the front entry can leave the queue, so closing a screen that was opened outside the
    // queue does not move it on.
    if (uiSequenceQueue.empty() || uiSequenceQueue.front().ui.get() != &ui) {
        return;
    }
    uiSequenceQueue.erase(uiSequenceQueue.begin());
    ExecuteOpenUISequence();
}

// --- sub-screens ---

SubUI* UIMgr::OpenSubUI(BaseUI& ui, std::string_view packageName, std::string_view assetName) {
    // The parent has a component only between CreateUI and DisposeUI; outside that span there is
    // nothing to attach to.
    if (ui.baseUI == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Toolkit::Object> object;
    if (AddUIPackage(packageName)) {
        object = CreatePackageObject(packageName, assetName);
    }
    Toolkit::Component* component = object != nullptr ? object->AsComponent() : nullptr;
    if (component == nullptr) {
        LogUtil::LogErrorFormat("[UIMgr]Create Sub UI {0}/{1} Not Found", packageName, assetName);
        return nullptr;
    }
    auto subUI = std::make_unique<SubUI>();
    subUI->packageName = packageName;
    subUI->assetName = assetName;
    subUI->ui = component;
    subUI->sceneObjectName = component->name;
    SetButtonClickDownEffect(*component);
    if (ui.subUIs == nullptr) {
        ui.subUIs = std::make_unique<std::vector<std::unique_ptr<SubUI>>>();
    }
    ui.baseUI->AddChild(std::move(object));
    ui.subUIs->push_back(std::move(subUI));
    // The records are held by unique_ptr, so this pointer stays valid when the vector grows, until
    // CloseSubUI removes the record or the parent is destroyed.
    return ui.subUIs->back().get();
}

void UIMgr::CloseSubUI(BaseUI& ui, SubUI* subUI) {
    if (ui.subUIs == nullptr || subUI == nullptr) {
        return;
    }
    auto& list = *ui.subUIs;
    auto found =
        std::find_if(list.begin(), list.end(),
                     [subUI](const std::unique_ptr<SubUI>& each) { return each.get() == subUI; });
    // The pointer is only compared until it is found in the list, so a record of another screen is
    // ignored without being read.
    if (found == list.end()) {
        return;
    }
    // Moved out before the erase, which keeps the record alive while its component is disposed.
    std::unique_ptr<SubUI> owned = std::move(*found);
    list.erase(found);
    if (owned->ui != nullptr) {
        owned->ui->Dispose();
    }
}

void UIMgr::CloseAllSubUI(BaseUI& ui) {
    if (ui.subUIs == nullptr) {
        return;
    }
    while (!ui.subUIs->empty()) {
        // Each call removes the last record, so the loop ends when the list is empty; newer
        // sub-screens close before older ones.
        CloseSubUI(ui, ui.subUIs->back().get());
    }
    ui.subUIs.reset();
}

// --- queries ---

bool UIMgr::IsExistUI(std::string_view uiName) const {
    return GetDynamicUI(uiName) != nullptr;
}

// Searches the open screens only, so one in its close animation is no longer found. If two share a
// name, the one opened first is returned.
BaseUI* UIMgr::GetDynamicUI(std::string_view uiName) const {
    for (const std::shared_ptr<BaseUI>& ui : existDynamicUIs) {
        if (ui->uiName == uiName) {
            return ui.get();
        }
    }
    return nullptr;
}

// --- closing many ---

template <class Pick>
void UIMgr::CloseUIs(Pick pick) {
    // Works on a copy because Internal_CloseUI erases from the list itself. The newest go first; a
    // screen that a hook has already closed is skipped there, and one opened meanwhile is not in
    // the copy and stays.
    std::vector<std::shared_ptr<BaseUI>> open = existDynamicUIs;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (pick(**it)) {
            Internal_CloseUI(**it);
        }
    }
}

void UIMgr::CloseAllUI() {
    CloseUIs([](const BaseUI&) { return true; });
}

void UIMgr::DisposeAllUI() {
    CloseAllUI();
    Toolkit::Package::RemoveAllPackages();
}

void UIMgr::SwitchSceneCloseAllUI() {
    CloseUIs([](const BaseUI& ui) { return ui.uiInfo.isSwitchSceneCloseUI; });
}

// --- layer moves ---

// Only a root torn down before this manager leaves records behind; the life tokens catch those.
void UIMgr::PruneDisposedMoves() {
    std::erase_if(tempGObjectParentDict, [](const auto& entry) {
        // The life token is tested first: once it has expired the key may point to freed memory
        // and must not be dereferenced.
        return entry.second.objectLife.expired() || entry.first->IsDisposed();
    });
}

void UIMgr::ForgetMovedGObject(const Toolkit::Object* object) {
    if (!tempGObjectParentDict.empty()) {
        // The const_cast serves only to match the key type for the lookup; the object is not
        // changed.
        tempGObjectParentDict.erase(const_cast<Toolkit::Object*>(object));
    }
}

int32_t UIMgr::TempGObjectParentCount() const {
    return static_cast<int32_t>(tempGObjectParentDict.size());
}

void UIMgr::SetGObjectUILayer(int32_t layer, const std::vector<Toolkit::Object*>& objects) {
    Toolkit::Window* window = GetLayerWindow(layer);
    if (window == nullptr) {
        LogUtil::LogWarningFormat("[UIMgr]SetGObjectUILayer No Layer {0}", layer);
        return;
    }
    PruneDisposedMoves();
    for (Toolkit::Object* object : objects) {
        if (object == nullptr || object->IsDisposed() || object->Parent() == nullptr) {
            continue;
        }
        Toolkit::Component* parent = object->Parent();
        // Measured before the move, while the old parent still defines the local coordinates; set
        // again afterwards so the object does not jump on screen.
        Engine::Vector2 rootPos = object->LocalToRoot({0, 0});
        // Only the first move is recorded. An object moved to layer 8 and then to layer 9 still
        // goes back to the parent it had at the start.
        if (tempGObjectParentDict.find(object) == tempGObjectParentDict.end()) {
            tempGObjectParentDict[object] = UIParentInfo{parent, parent->GetChildIndex(object),
                                                         object->LifeToken(), parent->LifeToken()};
        }
        window->AdoptChild(object);
        object->SetPosition(rootPos);
    }
}

void UIMgr::ResetGObjectUILayer(const std::vector<Toolkit::Object*>& objects) {
    PruneDisposedMoves();
    for (Toolkit::Object* object : objects) {
        auto found = tempGObjectParentDict.find(object);
        if (found == tempGObjectParentDict.end()) {
            continue;
        }
        // Copied because the erase on the next line would leave a reference into the map dangling.
        UIParentInfo info = found->second;
        tempGObjectParentDict.erase(found);
        // With the old parent gone the record is dropped and the object stays in the layer window.
        if (info.parentLife.expired() || info.parent->IsDisposed()) {
            continue;
        }
        Engine::Vector2 localPos = info.parent->RootToLocal(object->Position());
        // The old index is used only while it still fits. An object taken from index 2 returns
        // there if two siblings remain, but with one left 2 is greater than 1 and it is appended.
        if (info.parent->NumChildren() > 0 && info.index <= info.parent->NumChildren()) {
            info.parent->AdoptChildAt(object, info.index);
        } else {
            info.parent->AdoptChild(object);
        }
        object->SetPosition(localPos);
    }
}

// Index 0 puts the screen beneath the others in that window. No move is recorded, so
// ResetGObjectUILayer does not undo this.
void UIMgr::SetUILayerAddBottom(BaseUI* ui, int32_t layer) {
    Toolkit::Window* window = GetLayerWindow(layer);
    if (ui != nullptr && ui->baseGObj != nullptr && window != nullptr) {
        window->AdoptChildAt(ui->baseGObj, 0);
    }
}

void UIMgr::SetUILayerAddTop(BaseUI* ui, int32_t layer) {
    Toolkit::Window* window = GetLayerWindow(layer);
    if (ui != nullptr && ui->baseGObj != nullptr && window != nullptr) {
        window->AdoptChild(ui->baseGObj);
    }
}

// --- per frame and end ---

void UIMgr::Update() {
    // The copy lets UpdateStep open or close screens without upsetting the loop, and its shares
    // keep a closed screen alive until the end. Screens added during the pass first tick on the
    // next call.
    tickSnapshot.assign(tickUpdateUIs.begin(), tickUpdateUIs.end());
    for (auto it = tickSnapshot.rbegin(); it != tickSnapshot.rend(); ++it) {
        BaseUI& ui = **it;
        // Asked again for each screen, as the step of an earlier one may have closed it since the
        // copy was made.
        if (!ui.isClose && ui.uiInfo.isTickUpdate && Holds(tickUpdateUIs, ui)) {
            ui.UpdateStep();
        }
    }
    tickSnapshot.clear();
}

void UIMgr::OnDestroy() {
    BaseComponentMgr<UIMgr>::OnDestroy();
    if (Toolkit::Root* root = Toolkit::Root::Instance(); root != nullptr) {
        root->onObjectDisposed.Remove(
            Toolkit::Delegate<const Toolkit::Object*>::Of<&UIMgr::ForgetMovedGObject>(this));
    }
    // The completion callbacks capture this manager, so running tweens are stopped before its
    // state is cleared.
    for (auto& [ui, handle] : openAnims) {
        handle.Kill(false);
    }
    openAnims.clear();
    if (Engine::SceneObject* go = uiGo.Get(); go != nullptr) {
        Engine::Object::Destroy(go);
    }
    commonPackagePaths.clear();
    existDynamicUIs.clear();
    tickUpdateUIs.clear();
    closingUIs.clear();
    normalUIRecord.clear();
    uiSequenceQueue.clear();
    tempGObjectParentDict.clear();
    uiLayerWindowDict.clear();
}

// Removes the first entry with this address and does nothing if there is none. The erased share
// may be the last one, so a caller that goes on using the screen must hold its own.
void UIMgr::EraseOne(std::vector<std::shared_ptr<BaseUI>>& list, const BaseUI& ui) {
    auto found = std::find_if(list.begin(), list.end(), [&ui](const std::shared_ptr<BaseUI>& each) {
        return each.get() == &ui;
    });
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace QuorelCore
