#pragma once

#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// What a camera does with the picture before it draws.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A part of the screen in [0, 1] of its width and height, origin bottom left.
struct ViewportRect {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
};

// A view of the scene from its object, looking along the object's forward
// axis (local +z), onto its rectangle of the screen (the screen size comes
// from Application). Screen points are pixels with the origin at the bottom
// left; viewport points are [0, 1] across the camera's rectangle; the z of
// both is the distance in front of the camera, in world units.
class Camera : public Component {
  public:
    bool orthographic = false;
    // Half the view's height in world units, when orthographic.
    float orthographicSize = 5;
    // The vertical view angle in degrees, when perspective.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras of higher depth draw later, on top.
    float depth = 0;
    // The layers the camera shows.
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
    ViewportRect rect;
    // Kept for whoever sets them; the stand-in draws the same either way.
    bool allowHDR = true;
    bool allowMSAA = true;
    bool useOcclusionCulling = true;

    // The enabled camera of an active object tagged "MainCamera" that was
    // enabled first; without one, the first enabled camera; null when none.
    static Camera* Main();
    // The enabled cameras of active objects, by ascending depth (ties in the
    // order they were enabled): the order they draw in.
    static std::vector<Camera*> AllCameras();

    // The camera's rectangle's width over its height, in pixels.
    float Aspect() const;
    float PixelWidth() const;
    float PixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the near plane through a screen point in pixels (z is
    // ignored).
    Ray ScreenPointToRay(Vector3 screenPosition) const;
    // World units per viewport height at a distance in front of the camera.
    float ViewHeightAt(float distance) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
