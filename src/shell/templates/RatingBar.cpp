/*
 * Turns the children of starObj into a tappable rating. Start must run first: it sizes
 * ratingObjects and sets the rating to the star count. Taps and SetRating then change curRating
 * and repaint through UpdateStars; until one of them happens the stars keep their template
 * colours.
 */
#include "shell/templates/RatingBar.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "presentation/screens/pages/TemplateLink.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

void RatingBar::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_starObjPath = fields.GetString("starObj", "");
    // The current value is the fallback, so a template without this field leaves the bar tappable.
    isCanClick = fields.GetBool("isCanClick", isCanClick);
}

void RatingBar::Awake() {
    if (!m_starObjPath.empty()) {
        starObj = TemplateLink::Object(*this, m_starObjPath);
    }
}

void RatingBar::Start() {
    Engine::SceneObject* stars = starObj.Get();
    const std::size_t count = stars != nullptr ? stars->ChildCount() : 0;
    // One slot per child even when taps are off, so SetRating still has the star count as its
    // limit.
    ratingObjects.assign(count, Engine::Ref<Engine::SceneObject>());
    curRating = static_cast<int32_t>(count);
    if (!isCanClick) {
        return;
    }
    Engine::Ref<RatingBar> self(this);
    for (std::size_t i = 0; i < count; ++i) {
        Engine::SceneObject* star = stars->GetChild(i);
        auto* button = star->GetComponent<Canvas::Button>();
        if (button == nullptr) {
            // The slot stays empty rather than being dropped, so later stars keep their number:
            // with no button on the second child, the third still rates 3.
            continue;
        }
        ratingObjects[i] = star;
        button->onClick.AddListener([self, star] {
            if (RatingBar* bar = self.Get()) {
                bar->OnStarClick(star);
            }
        });
    }
}

void RatingBar::OnStarClick(const Engine::SceneObject* star) {
    for (std::size_t i = 0; i < ratingObjects.size(); ++i) {
        // The null check keeps a null star from matching an empty slot.
        if (star != nullptr && ratingObjects[i].Get() == star) {
            curRating = static_cast<int32_t>(i) + 1;
            break;
        }
    }
    UpdateStars();
}

void RatingBar::SetRating(int32_t rating) {
    const auto count = static_cast<int32_t>(ratingObjects.size());
    // With five stars, 3 is stored as it is, while 5 and 7 both take the other branch, end as 5
    // and log.
    if (rating < count) {
        curRating = rating;
    } else {
        curRating = count;
        LogUtil::Log(OutOfRatingLog);
    }
    UpdateStars();
}

// Stars that were never collected (the bar cannot be tapped) keep their look.
void RatingBar::UpdateStars() {
    for (std::size_t i = 0; i < ratingObjects.size(); ++i) {
        Engine::SceneObject* star = ratingObjects[i].Get();
        auto* image = star != nullptr ? star->GetComponent<Canvas::Graphic>() : nullptr;
        if (image != nullptr) {
            // At rating 3, indexes 0 to 2 turn white and the rest get alpha 0, which hides them
            // but leaves their objects active.
            image->color = static_cast<int32_t>(i) < curRating ? Engine::Color::White()
                                                               : Engine::Color(1, 1, 1, 0);
        }
    }
}

}  // namespace ProjectApp
