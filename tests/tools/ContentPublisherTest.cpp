/*
 * Publishes small source trees from one temporary folder into another and reads the results back
 * through AssetBundle and BundleManifest. Build makes the bundles in memory and Write puts them on
 * disk with a manifest, while WriteVideos takes files by path and needs no Build. The tests rely
 * on a false result for refused input, with the reason for an empty file in GetError.
 */
#include "tools/contentpack/ContentPublisher.h"

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "services/AssetBundle.h"
#include "services/BundleManifest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using engine::storage::Files;

class ContentPublisherTest : public ::testing::Test {
protected:
    // Has to return void, because a fatal gtest assertion leaves through a plain return. That
    // return ends only Put, not the test that called it.
    void Put(const std::string& relative, const std::string& content) {
        const std::filesystem::path file = source.Path() / relative;
        ASSERT_TRUE(Files::MakeFolders(file.parent_path()));
        ASSERT_TRUE(Files::WriteAtomically(file, content));
    }

    engine::testing::TemporaryFolder source;
    engine::testing::TemporaryFolder out;
    ContentPublisher publisher;
};

TEST_F(ContentPublisherTest, EachFolderBecomesABundleOfLowerCaseAssetPathsTheSameEveryTime) {
    Put("tables/cardFilter.csv", "id\n1\n");
    Put("cards/models/hero.prefab", R"({"template":"cards/hero_model"})");
    const auto first = publisher.Build(source.Path());
    ASSERT_TRUE(first) << publisher.GetError();
    const auto second = publisher.Build(source.Path());
    // Cards comes before tables although tables was put first, so index 0 is cards and index 1 is
    // tables in the checks below.
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0].bytes, (*second)[0].bytes);
    const auto tables = AssetBundle::Open((*first)[1].bytes);
    ASSERT_NE(tables, nullptr);
    // The path gains the assets/datas/ prefix and cardFilter loses its capital, while the
    // extension stays.
    EXPECT_EQ(tables->GetAllAssetNames(), (std::vector<std::string>{"assets/datas/tables/cardfilter.csv"}));

    ASSERT_TRUE(publisher.Write(*first, "1.0.3", out.Path(), ContentPublisher::Layout::Server));
    const auto manifest = BundleManifest::FromJson(*Files::ReadText(out.Path() / "aos" / "version.txt"));
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->mBuildHash.size(), 2u);
    EXPECT_EQ(manifest->mBuildHash[0]->size, Files::ReadBytes(out.Path() / "aos" / "cards")->size());
}

TEST_F(ContentPublisherTest, VideosArePublishedAsTheyAreWithTheEntryVersionGiven) {
    Put("movies/intro.mp4", "movie bytes");
    publisher.SetEntryVersion(7);
    ASSERT_TRUE(publisher.WriteVideos({source.Path() / "movies" / "intro.mp4"}, "1.0.3", out.Path(),
                                      ContentPublisher::Layout::Packaged))
        << publisher.GetError();
    EXPECT_EQ(Files::ReadText(out.Path() / "videoclips" / "intro.mp4"), "movie bytes");
    const auto manifest = BundleManifest::FromJson(*Files::ReadText(out.Path() / "videoclips" / "version.txt"));
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->mBuildHash.size(), 1u);
    EXPECT_EQ(manifest->mBuildHash[0]->name, "intro.mp4");
    EXPECT_EQ(manifest->mBuildHash[0]->version, 7u);
    // The text is 5 + 1 + 5 = 11 bytes, the length of the source file.
    EXPECT_EQ(manifest->mBuildHash[0]->size, 11u);
    EXPECT_EQ(manifest->mBuildHash[0]->cache, AssetCacheType::Built);
}

TEST_F(ContentPublisherTest, RefusesWhatAClientCouldNotStoreOrCompare) {
    Put("tables/empty.csv", "");
    EXPECT_FALSE(publisher.Build(source.Path()));
    EXPECT_NE(publisher.GetError().find("empty"), std::string::npos);
    EXPECT_FALSE(publisher.WriteVideos({source.Path() / "tables" / "empty.csv"}, "1.0.0", out.Path(),
                                       ContentPublisher::Layout::Server));
    EXPECT_NE(publisher.GetError().find("empty"), std::string::npos);
    // Refused in turn: a part above 999, too few parts, a part that is no number and an empty
    // part. The bundle list is empty here and in the accepted call below, so the version alone
    // decides.
    for (const char* version : {"1.1000.0", "1.2", "1.2.x", "1..2"})
        EXPECT_FALSE(publisher.Write({}, version, out.Path(), ContentPublisher::Layout::Packaged)) << version;
    EXPECT_TRUE(publisher.Write({}, "1.999.0.2", out.Path(), ContentPublisher::Layout::Packaged));
}

}  // namespace
