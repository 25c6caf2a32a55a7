#pragma once

#include <gtest/gtest.h>

#include "engine/render/MathTypes.h"

namespace BrixelTest {

// Each coordinate within `tolerance` of the expected one.
inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace BrixelTest
