/*
 * Resolves a URL when it is set and draws the stored result: the missing colour, placeholder art
 * or a sprite, the last two cut to the fill amount.
 */
#include "toolkit/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/LogConsole.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Tint.h"

namespace Toolkit {

void Image::SetUrl(std::string url) {
    // The same URL is not looked up again, even after a failure, so setting it repeatedly logs one
    // warning; set another URL in between to retry.
    if (url == url_ && (picture_ || missing_ || url.empty())) {
        return;
    }
    url_ = std::move(url);
    picture_ = ItemSource::ResolvePicture(url_);
    missing_ = !url_.empty() && !picture_;
    if (missing_) {
        Engine::LogConsole::Write(Engine::LogType::Warning,
                                  "[Toolkit]Image '" + name + "': no picture at " + url_);
    }
}

void Image::SetFillAmount(float amount) {
    // clamp alone would let NaN through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(DrawContext& context) {
    using Kind = Engine::DrawCommand::Kind;
    if (missing_) {
        context.Add(Kind::FillRect, ItemSource::kMissingColor);
        return;
    }
    if (!picture_) {
        return;
    }
    const FillGeometry fill = FillGeometry::Compute({0, 0, Width(), Height()}, fillMethod_,
                                                    fillOrigin_, fillAmount_, flipX, flipY);
    if (fill.empty) {
        return;
    }
    const Engine::PixelRect& r = fill.rect;
    if (picture_->image.empty()) {
        const Kind kind = picture_->ellipse ? Kind::Ellipse : Kind::FillRect;
        context.AddLocal(kind, r.x, r.y, r.width, r.height,
                         Shade(Tint(picture_->color, color_), context.grayed));
        return;
    }
    Engine::DrawCommand& c =
        context.AddLocal(Kind::Image, r.x, r.y, r.width, r.height, Shade(color_, context.grayed));
    c.image = picture_->image;
    c.source = fill.source;
    // Replaces the flip AddLocal took from the context: the picture's own mirroring and an
    // inherited one cancel out. The source is already cut for the picture's flip: a horizontal
    // fill from the left at 0.25 with flipX takes source x from 0.75 to 1.
    c.flipX = context.flipX != flipX;
    c.flipY = context.flipY != flipY;
}

}  // namespace Toolkit
