/*
 * Checks that the raw data path is the fixture's data folder plus a slash, and that both config
 * folders lie under its Data/Config, with a closing slash.
 */
#include "data/config/PathConst.h"

#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"

namespace BrixelTest {
namespace {

class PathConstTest : public EngineFixture {};

TEST_F(PathConstTest, ConfigFoldersLieInTheDataFolder) {
    const std::string data = DataDir().generic_string() + "/";
    EXPECT_EQ(data, QuorelCore::PathConst::RawDataPath());
    EXPECT_EQ(data + "Data/Config/WssConfig/", QuorelCore::PathConst::WssConfigDir());
    EXPECT_EQ(data + "Data/Config/ObsoleteConfig/", QuorelCore::PathConst::ObsoleteConfigDir());
}

}  // namespace
}  // namespace BrixelTest
