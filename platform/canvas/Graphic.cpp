/*
 * Gives canvas graphics their rectangle on the screen and their hit test, reads their settings
 * from object templates and files the canvas components by name. Size and hit test read the
 * transform at each call, so they follow an object that a scaler or layout has moved. The template
 * methods pass the current value as the fallback, apart from the sprite, which is replaced only
 * when a path is given.
 */
#include "canvas/Graphic.h"

#include <cmath>

#include "canvas/Button.h"
#include "canvas/CanvasGroup.h"
#include "canvas/CanvasRoot.h"
#include "canvas/CanvasScaler.h"
#include "canvas/GraphicRaycaster.h"
#include "canvas/InputField.h"
#include "canvas/LayoutGroup.h"
#include "canvas/RichText.h"
#include "canvas/ScrollRect.h"
#include "canvas/Slider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Resources.h"

namespace Canvas {

Engine::Vector2 Graphic::ScreenSize() const {
    const Engine::Vector3 scale = GetTransform().LossyScale();
    // The y scale is negative below a y-down canvas. With the absolute value, 100 by 40 at scale
    // 0.5, -0.5 gives 50 by 20; a negative height would make the hit test below fail for every
    // point.
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

bool Graphic::ContainsScreenPoint(Engine::Vector2 point) const {
    const Engine::Vector3 center = GetTransform().Position();
    const Engine::Vector2 shown = ScreenSize();
    // Points on the edge count as inside: a centre x of 200 and a width of 50 accept 175 to 225.
    // Rotation is not considered, so the tested rectangle always lies along the screen's axes.
    return std::fabs(point.x - center.x) <= shown.x * 0.5f &&
           std::fabs(point.y - center.y) <= shown.y * 0.5f;
}

void Graphic::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    color = fields.GetColor("color", color);
    size = fields.GetVector2("size", size);
    raycastTarget = fields.GetBool("raycastTarget", raycastTarget);
}

void Text::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    // The override replaces the base method, so without this call a text's colour, size and
    // raycast setting would not be read.
    Graphic::ApplyTemplateFields(fields);
    text = fields.GetString("text", text);
    fontSize = fields.GetFloat("fontSize", fontSize);
}

void Image::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    Graphic::ApplyTemplateFields(fields);
    if (const std::string path = fields.GetString("sprite", ""); !path.empty()) {
        sprite = Engine::Resources::LoadSprite(path);
    }
}

void RegisterTemplateTypes() {
    Engine::ComponentRegistry::Register<Graphic>("Graphic");
    Engine::ComponentRegistry::Register<Text>("Text");
    Engine::ComponentRegistry::Register<RichText>("RichText");
    Engine::ComponentRegistry::Register<Image>("Image");
    Engine::ComponentRegistry::Register<Button>("Button");
    Engine::ComponentRegistry::Register<CanvasRoot>("CanvasRoot");
    Engine::ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    Engine::ComponentRegistry::Register<InputField>("InputField");
    Engine::ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    Engine::ComponentRegistry::Register<Slider>("Slider");
    Engine::ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    Engine::ComponentRegistry::Register<LayoutGroup>("LayoutGroup");
    Engine::ComponentRegistry::Register<ScrollRect>("ScrollRect");
}

}  // namespace Canvas
