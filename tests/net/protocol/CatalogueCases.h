#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "ReceivedFixture.h"
#include "util/json/SerializeUtil.h"

namespace BrixelTest::Catalogue {

inline std::string Envelope(const std::string& type, const std::string& err,
                            const std::string& data) {
    return R"({"type":")" + type + R"(","err":)" + err + R"(,"data":)" + data + "}";
}

// One message kind: its name, a payload text and how to decode and rewrite it.
struct Kind {
    std::string name;
    std::function<std::optional<QuorelCore::Json>(ReceivedFixture&, const std::string&)> rewrite;
};

template <class T>
Kind KindOf() {
    const std::string name = T().type;
    return {name, [name](ReceivedFixture& f, const std::string& text) {
                return f.Rewritten<T>(text, name);
            }};
}

// A payload with every member present, and the kind that decodes it.
struct Case {
    Kind kind;
    const char* data;
};

// Each payload decoded and written again gives back the same members in the same order.
inline void ExpectEveryMemberKept(ReceivedFixture& fixture, const Case* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.kind.name);
        const std::optional<QuorelCore::Json> written =
            c.kind.rewrite(fixture, Envelope(c.kind.name, R"("")", c.data));
        ASSERT_TRUE(written.has_value());
        const QuorelCore::Json sent = QuorelCore::Json::parse(c.data);
        if (sent.is_object()) {
            fixture.ExpectSameMembersInOrder(*written, sent);
        } else {
            EXPECT_EQ(*written, sent);
        }
    }
}

}  // namespace BrixelTest::Catalogue
