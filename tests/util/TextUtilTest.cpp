#include "util/text/TextUtil.h"

#include <gtest/gtest.h>

using QuorelCore::TextUtil;

namespace {

TEST(TextUtilTest, OnlyLettersAndDigitsAreLegal) {
    EXPECT_FALSE(TextUtil::IsIllegalText("abc123"));
    EXPECT_FALSE(TextUtil::IsIllegalText("ABC"));
    EXPECT_FALSE(TextUtil::IsIllegalText(""));
    for (const char* text : {"a b", "{", "\xC3\xA9", "\xE4\xB8\xAD", "a_b", "a\n", "Z["}) {
        EXPECT_TRUE(TextUtil::IsIllegalText(text)) << text;
    }
}

}  // namespace
