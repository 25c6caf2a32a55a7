#pragma once

#include <gtest/gtest.h>

#include <span>

#include "util/json/SerializeUtil.h"

namespace BrixelTest {

// A JSON text that must not read, and the member path the error must name.
struct JsonErrorCase {
    const char* text;
    const char* path;
};

template <class T>
void ExpectJsonErrors(std::span<const JsonErrorCase> cases) {
    for (const auto& c : cases) {
        try {
            QuorelCore::SerializeUtil::ToObject<T>(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const QuorelCore::JsonError& e) {
            EXPECT_EQ(e.Path(), c.path) << c.text << " -> " << e.what();
        }
    }
}

}  // namespace BrixelTest
