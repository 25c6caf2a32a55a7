#pragma once

#include "core/bus/AppDispatcher.h"
#include "core/mgr/BaseMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Toolkit {
class Object;
}

namespace QuorelCore {

// The orthographic main camera of the world and the screen toolkit's camera, the conversions
// between world space and the toolkit's root space, and the main camera's world tap switch (its
// 2-D raycaster). Both cameras live under "[Camera]" from Init to Dispose. A conversion asked
// with a point that is not finite, or before the cameras and the toolkit root exist, logs a
// warning naming the point and gives the point back unchanged. Main thread only.
class CameraMgr : public BaseMgr<CameraMgr> {
  public:
    static constexpr const char* MainCameraName = "MainCamera";
    static constexpr const char* UiKitCameraName = "UiKitCamera";
    static constexpr const char* UICameraName = "UICamera";
    static constexpr const char* OtherCameraName = "OtherCamera";
    static constexpr const char* HolderSuffix = "Pos";

    void Init() override;
    void Dispose() override;

    Engine::Camera* MainCamera() const { return mainCamera.Get(); }
    Engine::Camera* UiKitCamera() const { return uiKitCamera.Get(); }
    Engine::Camera* UICamera() const { return uiCamera.Get(); }
    Engine::Camera* OtherCamera() const { return otherCamera.Get(); }
    bool IsEnabledWorldRaycast() const { return isEnabledWorldRaycast; }
    bool IsMainCameraShakeing() const { return isMainCameraShakeing; }

    // World point -> the toolkit root's space (design units, origin top left, y down).
    static Engine::Vector2 WorldPosToUiKitPos(Engine::Vector3 worldPos);
    // The toolkit root's space -> world point (z is the main camera's).
    static Engine::Vector3 UiKitPosToWorldPos(Engine::Vector2 uiKitPos);
    // World point -> the local space of a toolkit object.
    static Engine::Vector2 WorldPosToUiKitLocalPos(const Toolkit::Object& object,
                                                   Engine::Vector3 worldPos);
    // The from-camera's screen point of the position, back to world through the to-camera.
    static Engine::Vector3 CameraToCameraWorldPos(const Engine::Camera& from,
                                                  const Engine::Camera& to,
                                                  Engine::Vector3 worldPos);
    // Screen pixels (origin bottom left) and depth -> world, through the main camera.
    static Engine::Vector3 ScreenPosToWorldPos(Engine::Vector3 screenPos);
    static Engine::Vector2 ScreenPosToWorldPosV2(Engine::Vector3 screenPos);
    // The canvas-UI camera's viewport point; the position unchanged without that camera.
    static Engine::Vector3 UIWorldCameraPosToViewportPoint(Engine::Vector3 worldPos);
    static float GetCameraOrthographicSize(const Engine::Camera& camera);
    // Half the view's width and height in world units.
    static Engine::Vector2 GetCameraScreenHalfSize(const Engine::Camera& camera);
    // Judged on the main camera's viewport whatever camera is passed, as callers rely on.
    static bool IsPointInViewport(const Engine::Camera& camera, Engine::Vector3 worldPos);

    // Switches the main camera's 2-D raycaster (taps on world objects) and announces it.
    void SetWorldRaycasterEnabled(bool enabled);

    // A one-second fading shake of the main camera; ignored while one runs.
    void ShakeMainCamera();
    void PanningFarGamePlayCamera();
    void PanningNearGamePlayCamera();

    // Optional cameras; nothing in the game asks for them.
    Engine::Camera* CreateUICamera();
    Engine::Camera* CreateOtherCamera(Engine::Vector3 position, Engine::Vector3 eulerAngles);

  private:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;
    using CameraRef = Engine::Ref<Engine::Camera>;

    void CreateMainCamera();
    void CreateUiKitCamera();
    // A camera object with the common settings, under a holder at `holderPos` in "[Camera]".
    Engine::Camera* CreateCamera(const char* name, const char* layerName, Engine::Vector3 holderPos,
                                 ObjectRef& cameraGo);

    ObjectRef mainCameraGo;
    CameraRef mainCamera;
    ObjectRef uiKitCameraGo;
    CameraRef uiKitCamera;
    ObjectRef uiCameraGo;
    CameraRef uiCamera;
    ObjectRef otherCameraGo;
    CameraRef otherCamera;
    bool isEnabledWorldRaycast = false;
    bool isMainCameraShakeing = false;
};

}  // namespace QuorelCore
