/*
 * Shows one content at a time: a component or picture found by URL, or a texture handed in
 * directly. A new content first goes through ClearContent, which drops the one before.
 * UpdateLayout then works out content_ from the source size, fill and alignment, and places a
 * component by position and scale. Draw paints pictures and textures into content_, so whatever
 * affects the fit has to run UpdateLayout to show.
 */
#include "toolkit/Loader.h"

#include <algorithm>

#include "engine/app/LogConsole.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Tint.h"

namespace Toolkit {

namespace {

// Room is negative when the content is larger than the loader: centred content with room -60
// starts at -30 and sticks out evenly on both sides.
float Offset(TextAlign align, float room) {
    return align == TextAlign::Center ? room * 0.5f : align == TextAlign::End ? room : 0.0f;
}

}  // namespace

Loader::Loader() {
    // Touches on the picture hit the loader, which has no child to take them.
    SetOpaque(true);
}

void Loader::SetUrl(std::string url) {
    // Setting the same URL again keeps the component already built, along with its state, and does
    // not retry a URL that was missing.
    if (url == url_) {
        return;
    }
    url_ = std::move(url);
    Load();
}

std::string_view Loader::TextureName() const {
    if (texture_) {
        return texture_->name;
    }
    return picture_ ? std::string_view(picture_->image) : std::string_view();
}

void Loader::SetTexture(Engine::Texture2DPtr texture) {
    url_.clear();
    ClearContent();
    texture_ = std::move(texture);
    UpdateLayout();
}

void Loader::SetFill(LoaderFill fill) {
    fill_ = fill;
    UpdateLayout();
}

void Loader::SetAlign(TextAlign align) {
    align_ = align;
    UpdateLayout();
}

void Loader::SetVerticalAlign(TextAlign valign) {
    valign_ = valign;
    UpdateLayout();
}

void Loader::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    UpdateLayout();
}

void Loader::ClearContent() {
    if (component_ != nullptr) {
        // The member is cleared before Dispose, so code that runs during disposal and asks this
        // loader finds no component instead of one being torn down.
        Component* old = component_;
        component_ = nullptr;
        old->Dispose();
    }
    picture_.reset();
    texture_.reset();
    missing_ = false;
    SetOpaque(true);
}

void Loader::Load() {
    ClearContent();
    if (url_.empty()) {
        return;
    }
    if (ItemSource::IsItemUrl(url_)) {
        if (std::unique_ptr<Component> made = ItemSource::MakeComponent(url_); made) {
            component_ = Add(std::move(made));
            // A component takes its own touches; its empty area lets them through.
            SetOpaque(false);
            UpdateLayout();
            return;
        }
    }
    // Item URLs for which no component was made also arrive here, so they can still resolve to a
    // picture before counting as missing.
    picture_ = ItemSource::ResolvePicture(url_);
    if (!picture_) {
        missing_ = true;
        Engine::LogConsole::Write(Engine::LogType::Warning,
                                  "[Toolkit]Loader '" + name + "': nothing at " + url_);
    }
    UpdateLayout();
}

Engine::Vector2 Loader::SourceSize() const {
    if (component_ != nullptr) {
        return component_->Size();
    }
    if (picture_ && picture_->width > 0 && picture_->height > 0) {
        return {picture_->width, picture_->height};
    }
    if (texture_ && texture_->Width() > 0 && texture_->Height() > 0) {
        return {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
    }
    // With no content, or a picture or texture without a size, the loader's own size stands in,
    // which makes the scale factors below come out as 1.
    return Size();
}

void Loader::OnSizeChanged() {
    // UpdateLayout may resize the loader itself under autosize; the flag keeps that resize from
    // starting a second layout inside the first.
    if (!updating_) {
        UpdateLayout();
    }
}

void Loader::UpdateLayout() {
    updating_ = true;
    const Engine::Vector2 source = SourceSize();
    if (autoSize_ && (component_ != nullptr || picture_ || texture_)) {
        // Has to come before the scale factors, which read the loader's new size.
        SetSize(source.x, source.y);
    }
    float w = source.x;
    float h = source.y;
    const float sx = source.x > 0 ? Width() / source.x : 1;
    const float sy = source.y > 0 ? Height() / source.y : 1;
    // A 200 by 100 source in a 100 by 80 loader has sx 0.5 and sy 0.8. Scale takes the smaller and
    // gives 100 by 50, ScaleMatchHeight gives 160 by 80 and overflows sideways, and ScaleFree
    // gives 100 by 80.
    switch (fill_) {
        case LoaderFill::Scale:
            w *= std::min(sx, sy), h *= std::min(sx, sy);
            break;
        case LoaderFill::ScaleMatchHeight:
            w *= sy, h *= sy;
            break;
        case LoaderFill::ScaleMatchWidth:
            w *= sx, h *= sx;
            break;
        case LoaderFill::ScaleFree:
            w = Width(), h = Height();
            break;
        case LoaderFill::None:
            break;
    }
    content_ = {Offset(align_, Width() - w), Offset(valign_, Height() - h), w, h};
    if (component_ != nullptr) {
        // A zero pivot makes the position refer to the component's origin corner. The component is
        // scaled, not resized, so SourceSize still reports its natural size at the next layout.
        component_->SetPivot(0, 0);
        component_->SetPosition(content_.x, content_.y);
        component_->SetScale(source.x > 0 ? w / source.x : 1, source.y > 0 ? h / source.y : 1);
    }
    updating_ = false;
}

void Loader::Draw(DrawContext& context) {
    using Kind = Engine::DrawCommand::Kind;
    if (missing_) {
        context.Add(Kind::FillRect, ItemSource::kMissingColor);
        return;
    }
    const Engine::PixelRect& r = content_;
    if (texture_) {
        // The draw list names pictures by resource path only: a texture shows as a plain
        // rectangle of the loader's colour.
        context.AddLocal(Kind::FillRect, r.x, r.y, r.width, r.height,
                         Shade(color_, context.grayed));
        return;
    }
    if (!picture_) {
        return;
    }
    // A picture without an image is drawn as a plain shape, mixing its own colour with the
    // loader's; a sprite takes the loader's colour alone.
    if (picture_->image.empty()) {
        const Kind kind = picture_->ellipse ? Kind::Ellipse : Kind::FillRect;
        context.AddLocal(kind, r.x, r.y, r.width, r.height,
                         Shade(Tint(picture_->color, color_), context.grayed));
        return;
    }
    context.AddLocal(Kind::Image, r.x, r.y, r.width, r.height, Shade(color_, context.grayed))
        .image = picture_->image;
}

}  // namespace Toolkit
