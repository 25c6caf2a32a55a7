#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace ProjectApp {

// A row of star buttons: the children of `starObj`, each with a button and an image. A tap on
// the k-th star (from 1) makes the rating k; the stars up to the rating are white, the others
// transparent. All stars count until one is tapped.
class RatingBar : public Engine::Component {
  public:
    static constexpr const char* OutOfRatingLog = "out of rating...";

    Engine::Ref<Engine::SceneObject> starObj;
    bool isCanClick = true;
    int32_t curRating = 5;
    // The star objects in child order; empty entries when the stars cannot be tapped.
    std::vector<Engine::Ref<Engine::SceneObject>> ratingObjects;

    // Below the star count the rating becomes `rating`; otherwise the star count, with a log.
    void SetRating(int32_t rating);
    int32_t GetRating() const { return curRating; }
    // A tap on a star; an object that is not one of the stars changes nothing.
    void OnStarClick(const Engine::SceneObject* star);

    // "starObj" (a path below this object) and "isCanClick".
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

  private:
    void UpdateStars();

    std::string m_starObjPath;
};

}  // namespace ProjectApp
