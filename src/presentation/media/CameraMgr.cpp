/*
 * Builds the camera tree and converts points between world, screen and toolkit space. Init makes
 * the root object first, then the main and toolkit cameras, each under its own holder; the two
 * optional cameras go through the same CreateCamera when asked for. The static conversions reach
 * the cameras through Instance(), so they depend on Init having run. Shake and zoom run as tweens
 * that outlive the call, so their callbacks hold Refs and check them before use.
 */
#include "presentation/media/CameraMgr.h"

#include <cmath>

#include "core/app/AppObjConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "engine/app/Application.h"
#include "engine/render/LayerMask.h"
#include "presentation/media/CameraAdaptive.h"
#include "presentation/media/CameraConst.h"
#include "toolkit/Root.h"
#include "tween/Shortcuts.h"
#include "tween/Tween.h"
#include "util/app/ScreenConst.h"
#include "util/log/LogUtil.h"
#include "util/scene/EventUtil.h"

namespace QuorelCore {
namespace {

constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 100;
constexpr float kShakeRandomness = 90;
constexpr float kPanningNearSeconds = 0.8f;

bool IsFinite(Engine::Vector3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

void WarnUnconverted(std::string_view operation, Engine::Vector3 p) {
    LogUtil::LogWarningFormat("[CameraMgr]{0} left the point ({1}, {2}, {3}) unchanged", operation,
                              p.x, p.y, p.z);
}

// A culling mask has one bit per layer index: layer 5 gives 1 << 5 = 32.
int LayerBit(const char* layerName) {
    return 1 << Engine::LayerMask::NameToLayer(layerName);
}

// The main camera and the toolkit root every root-space conversion needs; null (logged) when a
// point cannot be converted.
Engine::Camera* ConvertingCamera(std::string_view operation, Engine::Vector3 p) {
    CameraMgr* mgr = CameraMgr::Instance();
    Engine::Camera* camera = mgr->MainCamera();
    if (!IsFinite(p) || camera == nullptr || Toolkit::Root::Instance() == nullptr) {
        WarnUnconverted(operation, p);
        return nullptr;
    }
    return camera;
}

// A baseline that CreateCamera writes first; callers then override single values such as
// clearFlags and depth, so it must not be applied again after them.
void ApplyCommonSettings(Engine::Camera& camera, int cullingMask) {
    camera.clearFlags = Engine::CameraClearFlags::Depth;
    camera.backgroundColor = Engine::Color{0, 0, 0, 1};
    camera.cullingMask = cullingMask;
    // The range reaches 30 units to both sides of the camera, so an orthographic camera at z 0
    // still takes in content lying at z 0.
    camera.nearClipPlane = -30;
    camera.farClipPlane = 30;
    camera.rect = Engine::ViewportRect{};
    camera.depth = CameraConst::MainDepth;
    camera.useOcclusionCulling = false;
    camera.allowHDR = false;
    camera.allowMSAA = false;
}

// CameraAdaptive looks for its camera on its own object, so it is added to the camera's. Both
// fields are set before DoAdaptive because that call reads them.
void AddAdaptive(Engine::Camera& camera, bool orthographic) {
    auto* adaptive = camera.AddComponent<CameraAdaptive>();
    adaptive->isOrthographic = orthographic;
    adaptive->orthographicSize = ScreenConst::OrthographicSize_1280H();
    adaptive->DoAdaptive();
}

}  // namespace

// CameraGo has to be stored before the cameras are made, since CreateCamera hangs each holder
// under it. Without the frame object the root simply gets no parent.
void CameraMgr::Init() {
    BaseMgr::Init();
    Engine::SceneObject* root = Engine::SceneObject::Create(AppObjConst::CameraGoName);
    if (Engine::SceneObject* frame = AppObjConst::QuorelFrameGo.Get()) {
        root->SetParent(frame, false);
    }
    AppObjConst::CameraGo = root;
    CreateMainCamera();
    CreateUiKitCamera();
}

// The holders are children of the root, so destroying it ends the cameras too. The Get check
// covers a root that is already gone.
void CameraMgr::Dispose() {
    if (Engine::SceneObject* root = AppObjConst::CameraGo.Get()) {
        Engine::Object::Destroy(root);
    }
    AppObjConst::CameraGo = nullptr;
    BaseMgr::Dispose();
}

// The holder carries the world offset and the camera object sits at local zero: "MainCamera" under
// "MainCameraPos" at (100, 100, 0). Local movement such as the shake therefore never touches the
// offset. The new object is also stored in `cameraGo`, which callers may use right after.
Engine::Camera* CameraMgr::CreateCamera(const char* name, const char* layerName,
                                        Engine::Vector3 holderPos, ObjectRef& cameraGo) {
    Engine::SceneObject* holder =
        Engine::SceneObject::Create(std::string(name) + HolderSuffix, AppObjConst::CameraGo.Get());
    holder->GetTransform().SetLocalPosition(holderPos);
    Engine::SceneObject* go = Engine::SceneObject::Create(name, holder);
    go->GetTransform().SetLayer(Engine::LayerMask::NameToLayer(layerName));
    go->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    cameraGo = go;
    auto* camera = go->AddComponent<Engine::Camera>();
    // The object's own layer is the single layer its camera draws.
    ApplyCommonSettings(*camera, LayerBit(layerName));
    return camera;
}

void CameraMgr::CreateMainCamera() {
    Engine::Camera* camera =
        CreateCamera(MainCameraName, "Default", CameraConst::MainCameraPos, mainCameraGo);
    mainCameraGo->SetTag(MainCameraName);
    // This camera has the lowest depth and draws first, so it wipes the previous picture. The
    // others keep the common Depth clearing, which leaves the world visible beneath them.
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    mainCamera = camera;
    AddAdaptive(*camera, true);
}

// The toolkit draws its own layers; its camera only has to sit above the main camera and far
// from the world content. The toolkit root is made here if nothing made it yet, as the camera
// exists to show it.
void CameraMgr::CreateUiKitCamera() {
    Toolkit::Root::Create();
    Engine::Camera* camera =
        CreateCamera(UiKitCameraName, "UI", CameraConst::UICameraPos, uiKitCameraGo);
    // Set by hand, as this camera gets no CameraAdaptive: its size stays the same on each screen
    // shape.
    camera->orthographic = true;
    camera->orthographicSize = ScreenConst::OrthographicSize_1280H();
    camera->depth = CameraConst::UICameraDepth;
    uiKitCamera = camera;
}

// Goes from world to screen pixels, flips y, then lets the toolkit root turn pixels into its own
// units.
Engine::Vector2 CameraMgr::WorldPosToUiKitPos(Engine::Vector3 worldPos) {
    Engine::Camera* camera = ConvertingCamera("WorldPosToUiKitPos", worldPos);
    if (camera == nullptr) {
        return {worldPos.x, worldPos.y};
    }
    const Engine::Vector3 s = camera->WorldToScreenPoint(worldPos);
    // Screen y counts up from the bottom and toolkit y down from the top: on a 1280-pixel-high
    // screen, 1000 becomes 280.
    const Engine::Vector2 uiKitScreen{s.x, ScreenConst::CurrResolution().y - s.y};
    return Toolkit::Root::Instance()->GlobalToLocal(uiKitScreen);
}

// The steps of WorldPosToUiKitPos in reverse order, with the same y flip. The toolkit point has no
// depth, so 0 is used for it.
Engine::Vector3 CameraMgr::UiKitPosToWorldPos(Engine::Vector2 uiKitPos) {
    const Engine::Vector3 asPoint{uiKitPos.x, uiKitPos.y, 0};
    Engine::Camera* camera = ConvertingCamera("UiKitPosToWorldPos", asPoint);
    if (camera == nullptr) {
        return asPoint;
    }
    const Engine::Vector2 g = Toolkit::Root::Instance()->LocalToGlobal(uiKitPos);
    return camera->ScreenToWorldPoint({g.x, ScreenConst::CurrResolution().y - g.y, 0});
}

Engine::Vector2 CameraMgr::WorldPosToUiKitLocalPos(const Toolkit::Object& object,
                                                   Engine::Vector3 worldPos) {
    Engine::Camera* camera = ConvertingCamera("WorldPosToUiKitLocalPos", worldPos);
    if (camera == nullptr) {
        return {worldPos.x, worldPos.y};
    }
    const Engine::Vector3 s = camera->WorldToScreenPoint(worldPos);
    const auto screenHeight = static_cast<float>(Engine::Application::ScreenHeight());
    const Engine::Vector2 rootPos =
        Toolkit::Root::Instance()->GlobalToLocal({s.x, screenHeight - s.y});
    // RootToLocal takes a point in the root's space, which is why the screen point passes through
    // GlobalToLocal first.
    return object.RootToLocal(rootPos);
}

Engine::Vector3 CameraMgr::CameraToCameraWorldPos(const Engine::Camera& from,
                                                  const Engine::Camera& to,
                                                  Engine::Vector3 worldPos) {
    if (!IsFinite(worldPos)) {
        WarnUnconverted("CameraToCameraWorldPos", worldPos);
        return worldPos;
    }
    // The screen point is handed over whole, z included. With the main and UI cameras at their
    // usual places, the centre of one view (100, 100) lands on the centre of the other (10000,
    // 10000).
    return to.ScreenToWorldPoint(from.WorldToScreenPoint(worldPos));
}

// Needs only the main camera, so unlike the toolkit conversions it also works while there is no
// toolkit root.
Engine::Vector3 CameraMgr::ScreenPosToWorldPos(Engine::Vector3 screenPos) {
    Engine::Camera* camera = Instance()->MainCamera();
    if (!IsFinite(screenPos) || camera == nullptr) {
        WarnUnconverted("ScreenPosToWorldPos", screenPos);
        return screenPos;
    }
    return camera->ScreenToWorldPoint(screenPos);
}

// When the conversion is refused, this returns the x and y of the screen point itself.
Engine::Vector2 CameraMgr::ScreenPosToWorldPosV2(Engine::Vector3 screenPos) {
    const Engine::Vector3 world = ScreenPosToWorldPos(screenPos);
    return {world.x, world.y};
}

// Init does not make this camera; until CreateUICamera has run, each call logs the warning.
Engine::Vector3 CameraMgr::UIWorldCameraPosToViewportPoint(Engine::Vector3 worldPos) {
    Engine::Camera* camera = Instance()->UICamera();
    if (!IsFinite(worldPos) || camera == nullptr) {
        WarnUnconverted("UIWorldCameraPosToViewportPoint", worldPos);
        return worldPos;
    }
    return camera->WorldToViewportPoint(worldPos);
}

float CameraMgr::GetCameraOrthographicSize(const Engine::Camera& camera) {
    return camera.orthographicSize;
}

// orthographicSize is already half the height: size 6.4 at aspect 0.5625 gives (3.6, 6.4).
Engine::Vector2 CameraMgr::GetCameraScreenHalfSize(const Engine::Camera& camera) {
    return {camera.orthographicSize * camera.Aspect(), camera.orthographicSize};
}

// Points on the border count as inside and depth is not tested. A missing camera or a non-finite
// point gives false with no log.
bool CameraMgr::IsPointInViewport(const Engine::Camera& /*camera*/, Engine::Vector3 worldPos) {
    Engine::Camera* main = Instance()->MainCamera();
    if (main == nullptr || !IsFinite(worldPos)) {
        return false;
    }
    const Engine::Vector3 v = main->WorldToViewportPoint(worldPos);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

// The flag is set before the message goes out, so a listener that asks IsEnabledWorldRaycast sees
// the new value. The message is sent on each call, even if the value did not change or there is no
// main camera.
void CameraMgr::SetWorldRaycasterEnabled(bool enabled) {
    isEnabledWorldRaycast = enabled;
    if (Engine::Camera* camera = MainCamera()) {
        EventUtil::Set2DRaycasterEnabled(camera, enabled);
    }
    AppDispatcher::Instance()->Dispatch(AppMsg::WorldRaycast_EnableChange, Payload(enabled));
}

void CameraMgr::ShakeMainCamera() {
    Engine::SceneObject* go = mainCameraGo.Get();
    // A second shake begun midway would take a displaced position as its rest position and leave
    // the camera there.
    if (isMainCameraShakeing || go == nullptr) {
        return;
    }
    isMainCameraShakeing = true;
    const Engine::Vector3 rest = go->GetTransform().LocalPosition();
    ObjectRef target = go;
    Tween::ShakeLocalPosition(go->GetTransform(), kShakeSeconds,
                              {kShakeStrength, kShakeStrength, kShakeStrength}, kShakeVibrato,
                              kShakeRandomness, false, true)
        .SetLink(go)
        .OnComplete([target, rest] {
            // Runs about a second later, so object and manager are looked up afresh. Writing back
            // the exact rest position keeps repeated shakes from adding up to a drift.
            if (Engine::SceneObject* obj = target.Get()) {
                obj->GetTransform().SetLocalPosition(rest);
            }
            if (CameraMgr* mgr = CameraMgr::Instance()) {
                mgr->isMainCameraShakeing = false;
            }
        });
}

// Jumps to the design size in one step, where PanningNearGamePlayCamera eases to that same size
// over 0.8 seconds.
void CameraMgr::PanningFarGamePlayCamera() {
    if (Engine::Camera* camera = MainCamera()) {
        camera->orthographicSize = ScreenConst::OrthographicSize_1280H();
    }
}

void CameraMgr::PanningNearGamePlayCamera() {
    Engine::Camera* camera = MainCamera();
    if (camera == nullptr) {
        return;
    }
    CameraRef ref = camera;
    // The tween starts from whatever size the camera has, so it shows no movement if that is
    // already the design size. Getter and setter both test the Ref, as the camera may vanish while
    // the tween runs.
    Tween::To([ref] { return ref ? ref->orthographicSize : 0.0f; },
              [ref](float size) {
                  if (ref) {
                      ref->orthographicSize = size;
                  }
              },
              ScreenConst::OrthographicSize_1280H(), kPanningNearSeconds)
        .SetEase(Tween::Ease::InSine)
        .SetLink(camera->GetSceneObject());
}

Engine::Camera* CameraMgr::CreateUICamera() {
    Engine::Camera* camera = CreateCamera(UICameraName, "UI", CameraConst::UICameraPos, uiCameraGo);
    camera->depth = CameraConst::UICameraDepth;
    // Sets orthographic mode and size as well, which CreateUiKitCamera has to do itself.
    AddAdaptive(*camera, true);
    uiCamera = camera;
    return camera;
}

Engine::Camera* CameraMgr::CreateOtherCamera(Engine::Vector3 position,
                                             Engine::Vector3 eulerAngles) {
    Engine::Camera* camera = CreateCamera(OtherCameraName, "Default", position, otherCameraGo);
    // The parent is the holder made by CreateCamera, so position and rotation both sit there and
    // the camera's own local transform stays neutral.
    camera->GetSceneObject()->Parent()->GetTransform().SetLocalEulerAngles(eulerAngles);
    // False selects the perspective branch, which sets the field of view and leaves the
    // orthographic size alone.
    AddAdaptive(*camera, false);
    otherCamera = camera;
    return camera;
}

}  // namespace QuorelCore
