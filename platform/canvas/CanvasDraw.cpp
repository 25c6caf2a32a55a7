/*
 * Turns the active canvases into draw commands by a depth-first walk: an object's own graphics
 * come first, then its input field's text, then its children in order. Opacity is passed down as
 * an argument, while the slider cut is kept in members that are saved and restored around each
 * object. The list is held only for the length of one Collect, so the emitting methods work only
 * inside it. Positions have y upwards and are flipped to the target's downward y on the way out.
 */
#include "canvas/CanvasDraw.h"

#include <algorithm>
#include <cmath>

#include "canvas/CanvasGroup.h"
#include "canvas/CanvasRoot.h"
#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "canvas/RichText.h"
#include "canvas/ScrollRect.h"
#include "canvas/Slider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Canvas {
namespace {

constexpr std::string_view kCaret = "|";
constexpr float kPlaceholderAlpha = 0.5f;

Engine::Color Multiply(Engine::Color a, Engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The transform's position is taken as the middle of the rectangle; z is dropped.
Engine::Vector2 CentreOf(const Engine::Component& component) {
    const Engine::Vector3 at = component.GetTransform().Position();
    return {at.x, at.y};
}

}  // namespace

void CanvasDraw::Collect(Engine::DrawList& list, int /*width*/, int height) {
    list_ = &list;
    height_ = static_cast<float>(height);
    // Hands the strings of the previous pass out again, so text composed then is overwritten from
    // here on.
    scratchUsed_ = 0;
    CanvasRoot::ActiveRoots(roots_);
    for (CanvasRoot* root : roots_) {
        cutImage_ = nullptr;
        Visit(*root->GetSceneObject(), 1.0f);
    }
    list_ = nullptr;
}

// An inactive or fully transparent object ends the walk for its whole subtree. Group opacities
// multiply on the way down: 0.5 inside 0.5 draws at 0.25.
void CanvasDraw::Visit(Engine::SceneObject& object, float alpha) {
    if (!object.ActiveSelf()) {
        return;
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
        group != nullptr && group->Enabled()) {
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    }
    if (alpha <= 0) {
        return;
    }
    // Saved after the early returns, which leave the cut untouched, so that a slider nested in
    // another gives the outer cut back at the end.
    const Image* outerCut = cutImage_;
    const float outerShare = cutShare_;
    if (const Slider* slider = object.GetComponent<Slider>();
        slider != nullptr && slider->Enabled() && slider->fillRect.Get() != nullptr) {
        cutImage_ = slider->fillRect.Get();
        cutShare_ = slider->NormalizedValue();
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(object.GetComponentAt(i));
            graphic != nullptr && graphic->Enabled()) {
            EmitGraphic(*graphic, alpha);
        }
    }
    if (const InputField* field = object.GetComponent<InputField>();
        field != nullptr && field->Enabled()) {
        EmitField(*field, alpha);
    }
    const ScrollRect* scroll = object.GetComponent<ScrollRect>();
    const bool clips = scroll != nullptr && scroll->Enabled();
    if (clips) {
        // Added after the object's own graphics, so only the children are clipped. The same flag
        // decides the PopClip, which keeps the pairs balanced.
        list_->Add(Engine::DrawCommand::Kind::PushClip).rect =
            TargetRect(scroll->ViewportCentre(), scroll->ViewportSize());
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Visit(*object.GetChild(i), alpha);
    }
    if (clips) {
        list_->Add(Engine::DrawCommand::Kind::PopClip);
    }
    cutImage_ = outerCut;
    cutShare_ = outerShare;
}

void CanvasDraw::EmitGraphic(const Graphic& graphic, float alpha) {
    Engine::Color color = graphic.color;
    color.a *= alpha;
    if (const auto* text = dynamic_cast<const Text*>(&graphic); text != nullptr) {
        // The absolute value keeps the font size positive when the object is mirrored by a
        // negative scale.
        const float scale = std::fabs(graphic.GetTransform().LossyScale().y);
        if (const auto* rich = dynamic_cast<const RichText*>(text); rich != nullptr) {
            std::string& plain = Scratch();
            rich->PlainTextInto(plain);
            EmitText(graphic, plain, color, text->fontSize * scale,
                     rich->font ? std::string_view(rich->font->name) : std::string_view());
        } else {
            EmitText(graphic, text->text, color, text->fontSize * scale, {});
        }
        return;
    }
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const Engine::Sprite* sprite = image != nullptr ? image->sprite.get() : nullptr;
    const bool picture = sprite != nullptr && !sprite->image.empty();
    Engine::DrawCommand& command = list_->Add(picture ? Engine::DrawCommand::Kind::Image
                                                      : Engine::DrawCommand::Kind::FillRect);
    command.rect = TargetRect(CentreOf(graphic), graphic.ScreenSize());
    // A sprite without a picture is drawn as a rectangle in its fill colour, tinted: fill 0.5 with
    // colour 0.5 gives 0.25. A picture takes the colour alone.
    command.color = sprite != nullptr && !picture ? Multiply(sprite->fill, color) : color;
    if (picture) {
        command.image = sprite->image;
    }
    // The null test matters: outside a slider cutImage_ is null too, and a graphic that is no
    // Image would match it. A share of 0.25 turns a width of 200 into 50 with the left edge in
    // place, and the source width follows so that the picture is cropped, not squeezed.
    if (image != nullptr && image == cutImage_) {
        command.rect.width *= cutShare_;
        command.source.width = cutShare_;
    }
}

void CanvasDraw::EmitField(const InputField& field, float alpha) {
    // The field has no rectangle of its own here; without a graphic on the same object nothing is
    // drawn.
    const Graphic* box = field.GetComponent<Graphic>();
    if (box == nullptr) {
        return;
    }
    const float size = field.fontSize * std::fabs(field.GetTransform().LossyScale().y);
    Engine::Color color = field.textColor;
    color.a *= alpha;
    // Focus is tested first, so an empty focused field shows the caret alone and no placeholder.
    if (field.IsFocused()) {
        std::string& shown = Scratch();
        shown.assign(field.text);
        shown.append(kCaret);
        EmitText(*box, shown, color, size, {});
    } else if (!field.text.empty()) {
        EmitText(*box, field.text, color, size, {});
    } else {
        color.a *= kPlaceholderAlpha;
        EmitText(*box, field.placeholder, color, size, {});
    }
}

void CanvasDraw::EmitText(const Graphic& box, std::string_view text, Engine::Color color,
                          float fontSize, std::string_view font) {
    if (text.empty()) {
        return;
    }
    Engine::DrawCommand& command = list_->Add(Engine::DrawCommand::Kind::Text);
    command.rect = TargetRect(CentreOf(box), box.ScreenSize());
    command.color = color;
    command.text = text;
    command.font = font;
    command.fontSize = fontSize;
    command.align = Engine::DrawCommand::Align::Center;
    command.valign = Engine::DrawCommand::Align::Center;
}

// From a centre with y upwards to a top-left corner with y downwards: on a height of 720, centre
// (100, 600) and size 40 x 20 give x 80, y 110.
Engine::PixelRect CanvasDraw::TargetRect(Engine::Vector2 centre, Engine::Vector2 size) const {
    return {centre.x - size.x * 0.5f, height_ - (centre.y + size.y * 0.5f), size.x, size.y};
}

// Each call in a pass gives a different string, so a later text does not overwrite an earlier one;
// the pool grows only when all are in use.
std::string& CanvasDraw::Scratch() {
    if (scratchUsed_ == scratch_.size()) {
        scratch_.emplace_back();
    }
    return scratch_[scratchUsed_++];
}

}  // namespace Canvas
