/*
 * Checks what GCUtil logs about its mode, which is static: the test expects to start as Enabled
 * and ends by restoring that.
 */
#include "util/text/GCUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

using QuorelCore::GCUtil;

namespace {

TEST(GCUtilTest, ModeChangesAreLoggedAndTheModeLoggerNamesTheCurrentMode) {
    BrixelTest::LogCapture log;
    GCUtil::LogGCMode();
    GCUtil::DisableGC();
    // The repeated call changes nothing and logs nothing, so five calls give four messages.
    GCUtil::DisableGC();
    GCUtil::LogGCMode();
    GCUtil::EnableGC();
    EXPECT_EQ(
        (std::vector<std::string>{"[GCUtil]GCMode: Enabled", "[GCUtil]GCModeChanged: Disabled",
                                  "[GCUtil]GCMode: Disabled", "[GCUtil]GCModeChanged: Enabled"}),
        log.Texts());
    EXPECT_EQ(GCUtil::GCMode::Enabled, GCUtil::Mode());
}

}  // namespace
