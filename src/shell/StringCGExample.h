#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/scene/Component.h"

namespace ProjectApp {

// A demonstration of ways to build texts, not used by the game: every frame it draws a random
// number and a random whole number, builds the same text five ways (concatenation, composite
// formatting, appending to a kept builder, formatting into a kept builder, and a fixed-point
// format) and logs each result under the method's name.
class StringCGExample : public Engine::Component {
  public:
    static constexpr std::size_t MethodCount = 5;
    static constexpr std::array<const char*, MethodCount> MethodNames{
        "Concat", "Format", "Builder", "BuilderFormat", "FixedPoint"};

    void Update() override;

    // The texts of the last frame, in the order of MethodNames.
    const std::array<std::string, MethodCount>& Texts() const { return texts; }

  private:
    std::array<std::string, MethodCount> texts;
    // Kept across frames, so that these two methods reuse their capacity.
    std::string builder;
    std::string formatted;
};

}  // namespace ProjectApp
