/*
 * Checks how ResourceUtils builds paths: cache and streaming paths start at the data folder and
 * the resource root, while table and subtitle paths stay relative.
 */
#include "foundation/ResourceUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameCore::Utils::ResourceUtils;

class ResourceUtilsTest : public engine::testing::EngineFixture {};

TEST_F(ResourceUtilsTest, PathRules) {
    // An empty name gives the folder itself, without a trailing slash.
    EXPECT_EQ(ResourceUtils::ToCacheAssetsPath(""), DataDir().generic_string());
    EXPECT_EQ(ResourceUtils::ToCacheAssetsPath("local/a.dat"), DataDir().generic_string() + "/local/a.dat");
    EXPECT_EQ(ResourceUtils::ToStreamingAssetsPath("bundles"),
              engine::Resources::GetRoot().generic_string() + "/bundles");
    EXPECT_EQ(ResourceUtils::GetTableDataPath("card.csv"), "tables/card.csv");
    EXPECT_EQ(ResourceUtils::GetSubtitlesDataPath("opening.smi"), "subtitles/opening.smi");
}

}  // namespace
