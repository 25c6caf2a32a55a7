#include <gtest/gtest.h>

#include <utility>

#include "net/CheckMgr.h"

namespace {

using ProjectApp::CheckMgr;

TEST(CheckMgrTest, APhoneIsAnyTextWithoutAtSignThatIsNotBlank) {
    const std::pair<const char*, bool> cases[] = {{"081234", true}, {" 12 ", true}, {"abc", true},
                                                  {"", false},      {"   ", false}, {"a@b", false},
                                                  {"@", false}};
    for (const auto& [text, ok] : cases) {
        EXPECT_EQ(CheckMgr::CheckPhone(text), ok) << '"' << text << '"';
    }
}

TEST(CheckMgrTest, AnEmailMatchesTheAddressFormIgnoringCase) {
    const std::pair<const char*, bool> cases[] = {
        {"player@example.com", true}, {"PLAYER.ONE@EXAMPLE.CO.ID", true},
        {"a-b+c@d-e.fg", true},       {"player@example", false},
        {"@example.com", false},      {"player example@x.com", false},
        {"player@@x.com", false},     {"", false}};
    for (const auto& [text, ok] : cases) {
        EXPECT_EQ(CheckMgr::IsEmail(text), ok) << '"' << text << '"';
    }
}

}  // namespace
