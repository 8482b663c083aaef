/*
 * Covers the notice board, its banner rows and the wallet popup that leads to it. The fixture
 * stops the clock at a set time and replaces the system browser with a recorder, so a click's
 * effect is read from the list of opened links, from the page held by the web view and from
 * whether the board is still open. Banners must be set before the board opens. A second fixture
 * adds a picture cache on disk, and the wallet tests reuse the first under a suite name of their
 * own.
 */
#include "screens/progression/UIWindowNoticePopup.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/ApplicationState.h"
#include "engine/core/Engine.h"
#include "engine/core/Texture.h"
#include "engine/net/HttpClient.h"
#include "engine/render/PngWriter.h"
#include "net/TextureRequest.h"
#include "net/WebYieldInstruction.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/SystemBrowser.h"
#include "screens/progression/UIScrollItemNotice.h"
#include "screens/progression/UIWindowCheckWalletPopup.h"
#include "services/LocailManager.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tests/screens/progression/GlyphInk.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWebviewWindow.h"

namespace {

constexpr std::int64_t kNow = 1798588800;  // 2026-12-30 00:00 UTC
// 30 * 86400 seconds, the longest time left that the board still shows.
constexpr std::int64_t kThirtyDays = 2592000;
constexpr engine::Color kFixtureBlue{0.1f, 0.3f, 0.95f, 1};

// By default the banner began a minute ago and ends in a day, so it is within its time. Only the
// English link is filled; tests of other languages or of pictures add those fields themselves.
BannerData BannerOf(std::string name, std::int16_t action, std::string link,
                    std::int64_t end = kNow + 86400) {
    BannerData banner;
    banner.name = std::move(name);
    banner.action = action;
    banner.begin = kNow - 60;
    banner.end = end;
    banner.linkEn = std::move(link);
    return banner;
}

class UIWindowNoticePopupTest : public engine::testing::UIFixture {
protected:
    // The clock stands still at the fixed time, so the time left on a banner is exact to the
    // second. The recorder answers true, as if the browser had opened.
    void SetUp() override {
        UIFixture::SetUp();
        RegisterProgressionScreens();
        engine::Application::SetClock(std::make_unique<engine::testing::ManualClock>(
            std::chrono::sys_seconds{std::chrono::seconds{kNow}}));
        SelectLanguage(engine::SystemLanguage::English);
        SystemBrowser::SetLauncher([this](const std::string& url) {
            mOpened.push_back(url);
            return true;
        });
    }

    // These hooks are static and outlive the test. The recorder captures the fixture, and the
    // picture request points at a member of the derived fixture, so both are cleared while those
    // objects still exist.
    void TearDown() override {
        UIScrollItemNotice::SetTextureRequest(nullptr);
        SystemBrowser::SetLauncher(nullptr);
        engine::Application::SetClock(nullptr);
        LocailManager::DestroyInstanceForTests();
        UserManager::DestroyInstanceForTests();
        UIFixture::TearDown();
    }

    // The player's language, as the language change sets it.
    static void SelectLanguage(engine::SystemLanguage language) {
        LocailManager::Instance().ChangeLanguage(language, false);
    }

    // An open board is not told of the change here, so tests call this before Open.
    static void SetBanners(std::vector<BannerData> banners) {
        UserManager::Instance().SetBannerData(banners);
    }

    UIWindowNoticePopup& Open() {
        auto* window = UIManager::Instance().OpenModalWindow<UIWindowNoticePopup>();
        EXPECT_NE(window, nullptr);
        StepFrames(3);
        return *window;
    }

    // Gives null when the list has no item at the index, which lets a test assert on the row
    // instead of crashing in this helper.
    static UIScrollItemNotice* Row(UIWindowNoticePopup& window, int index) {
        engine::GameObject* row = window.mBoardListView->GetItemObject(index);
        return row ? row->GetComponent<UIScrollItemNotice>() : nullptr;
    }

    // Reads the window's own object, so it answers for a board that a click may just have closed.
    static bool IsOpen(UIWindowNoticePopup& window) { return window.GetGameObject().IsActiveSelf(); }

    // Null means that no web view is open. Otherwise the pointer leads into the view's backend, so
    // it must be read before CloseAll. The cast to a reference throws if the backend is of another
    // type, which fails the test instead of giving a wrong page.
    static const std::string* WebViewPage() {
        UIWebviewWindow* view = UIManager::Instance().FindUIWindow<UIWebviewWindow>(true);
        if (!view)
            return nullptr;
        return &dynamic_cast<const engine::media::NullWebViewBackend&>(view->GetWebView()->GetBackend()).url;
    }

    // Either window may already be gone, as some actions close the board, so each is looked up
    // first. The frames let the closing finish before the next case opens a board.
    void CloseAll() {
        if (auto* view = UIManager::Instance().FindUIWindow<UIWebviewWindow>(true))
            view->Close();
        if (auto* board = UIManager::Instance().FindUIWindow<UIWindowNoticePopup>(true))
            board->Close();
        StepFrames(2);
    }

    // Kept across the cases of a test, so loops clear it before each click.
    std::vector<std::string> mOpened;  // links handed to the browser
};

// The same link goes with each action, so a difference in the outcome comes from the action alone.
TEST_F(UIWindowNoticePopupTest, EachActionOpensItsPageClosesTheBoardOrDoesNothing) {
    struct Case {
        std::int16_t action;
        const char* webView;  // the page shown in the web view, or none
        bool browser;
        bool staysOpen;
    };
    // Action 0 uses the web view and 1 the browser, both leaving the board open. Actions 2 and 3
    // only close it, and 7, which has no meaning here, must change nothing.
    const Case cases[] = {
        {0, "https://notice.example/event", false, true},
        {1, nullptr, true, true},
        {2, nullptr, false, false},
        {3, nullptr, false, false},
        {7, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.action));
        SetBanners({BannerOf("event", c.action, "https://notice.example/event")});
        mOpened.clear();
        UIWindowNoticePopup& window = Open();
        Row(window, 0)->OnClickBanner();
        StepFrames(2);
        const std::string* page = WebViewPage();
        EXPECT_EQ(page != nullptr, c.webView != nullptr);
        // The line above has already reported a page that is missing or not expected; this guard
        // keeps a null from being dereferenced after that failure.
        if (page && c.webView) {
            EXPECT_EQ(*page, c.webView);
        }
        EXPECT_EQ(mOpened.size(), c.browser ? 1u : 0u);
        EXPECT_EQ(IsOpen(window), c.staysOpen);
        CloseAll();
    }
}

TEST_F(UIWindowNoticePopupTest, LinksThatAreNoWebPageOpenNothing) {
    // The first two have a scheme other than the web's, the third has no host, and the last is
    // empty. Each is tried on both ways of opening a page, so neither the web view nor the browser
    // can skip the check.
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "https:///nohost", ""}) {
        for (std::int16_t action : {0, 1}) {
            SCOPED_TRACE(std::string(link) + ", action " + std::to_string(action));
            SetBanners({BannerOf("event", action, link)});
            mOpened.clear();
            UIWindowNoticePopup& window = Open();
            Row(window, 0)->OnClickBanner();
            StepFrames(2);
            EXPECT_EQ(WebViewPage(), nullptr);
            EXPECT_TRUE(mOpened.empty());
            // A refused link must not take the board down with it.
            EXPECT_TRUE(IsOpen(window));
            CloseAll();
        }
    }
    // Three links refused for two actions make 6; the empty link adds its two runs without a
    // warning.
    EXPECT_EQ(Log().Count(engine::LogType::Warning), 6u) << "one warning per refused link, none for no link";
}

// The banner is recognised by its name, and only then does the player's name join the link as a
// query. The name used here contains a space, so it has to be encoded to fit into an address.
TEST_F(UIWindowNoticePopupTest, TheCouponPageLearnsThePlayersName) {
    UserManager::Instance().mUserData.mInfo.mName = "Tester 01";
    SetBanners({BannerOf(UIWindowNoticePopup::kCouponBannerName, 0, "https://notice.example/coupon")});
    UIWindowNoticePopup& window = Open();
    Row(window, 0)->OnClickBanner();
    StepFrames(2);
    ASSERT_NE(WebViewPage(), nullptr);
    EXPECT_EQ(*WebViewPage(),
              "https://notice.example/coupon?name=" + GameCore::Utils::UIUtils::GetURLEncoding("Tester 01"));
}

// The language changes while the board is open and no row is rebuilt, so the link and the picture
// name have to be worked out when they are asked for. French has no fields of its own and falls
// back to English.
TEST_F(UIWindowNoticePopupTest, LinksAndPicturesFollowThePlayersLanguage) {
    BannerData banner = BannerOf("event", 1, "https://notice.example/en");
    banner.linkKr = "https://notice.example/kr";
    banner.linkJp = "https://notice.example/jp";
    banner.bannerKr = "kr.jpg";
    banner.bannerJp = "jp.jpg";
    banner.bannerEn = "en.jpg";
    struct Case {
        engine::SystemLanguage language;
        const char* link;
        const char* picture;
    };
    const Case cases[] = {
        {engine::SystemLanguage::Korean, "https://notice.example/kr", "kr.jpg"},
        {engine::SystemLanguage::Japanese, "https://notice.example/jp", "jp.jpg"},
        {engine::SystemLanguage::English, "https://notice.example/en", "en.jpg"},
        {engine::SystemLanguage::French, "https://notice.example/en", "en.jpg"},
    };
    SetBanners({banner});
    UIWindowNoticePopup& window = Open();
    UIScrollItemNotice* row = Row(window, 0);
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SelectLanguage(c.language);
        EXPECT_EQ(UIWindowNoticePopup::GetOpenURL(banner), c.link);
        EXPECT_EQ(row->GetImageURL(), c.picture);
    }
}

// The limit itself counts as shown: an end 2592000 seconds away has a label, and one second more
// hides it. The third banner ended a second ago and is dropped, which leaves two rows.
TEST_F(UIWindowNoticePopupTest, TheTimeLeftShowsFromThirtyDaysOnAndAnEmptyBoardSaysSo) {
    SetBanners({BannerOf("a", 0, "", kNow + kThirtyDays), BannerOf("b", 0, "", kNow + kThirtyDays + 1),
                BannerOf("gone", 0, "", kNow - 1)});
    UIWindowNoticePopup& window = Open();
    // Rows 0 and 1 are dereferenced below, so a wrong number of banners has to stop the test.
    ASSERT_EQ(window.GetBannerData().size(), 2u) << "a banner out of its time is not shown";
    EXPECT_FALSE(window.mEmptyText->IsActiveSelf());
    const engine::ui::Label& exactly = *Row(window, 0)->mTimeLabel;
    EXPECT_TRUE(exactly.GetGameObject().IsActiveSelf());
    EXPECT_EQ(exactly.GetText(), GameCore::Utils::UIUtils::GetRemainTime(kThirtyDays, true));
    const UIScrollItemNotice& later = *Row(window, 1);
    EXPECT_FALSE(later.mTimeLabel->GetGameObject().IsActiveSelf());
    // A hidden time takes its plate with it: the banner's own face shows where the time would be.
    const auto picture = engine::testing::RenderScreenPicture("notice-times");
    ASSERT_TRUE(picture);
    const engine::Vector3 face = later.GetTransform().GetPosition();
    const engine::Vector3 time = later.mTimeLabel->GetTransform().GetPosition();
    const engine::Color where = engine::testing::ScreenPixel(*picture, time.x, time.y);
    // The second sample is taken at the same height but 250 pixels left of the row's centre, on
    // the bare banner. The colours must match exactly, as even a faint plate would change the
    // first sample.
    const engine::Color beside = engine::testing::ScreenPixel(*picture, face.x - 250, time.y);
    EXPECT_TRUE(where.r == beside.r && where.g == beside.g && where.b == beside.b)
        << "a plate without its time";
    // The board has to be closed first, so that the next Open builds its list from the empty set
    // of banners.
    CloseAll();

    SetBanners({});
    UIWindowNoticePopup& empty = Open();
    EXPECT_TRUE(empty.GetBannerData().empty());
    EXPECT_TRUE(empty.mEmptyText->IsActiveSelf());
}

// Banner pictures from the image cache, with the network out of reach.
class UIWindowNoticePopupPictureTest : public UIWindowNoticePopupTest {
protected:
    // The base SetUp comes first, since it prepares the engine that the texture calls below work
    // in.
    void SetUp() override {
        UIWindowNoticePopupTest::SetUp();
        mPictures.emplace(
            mWeb, ImageCache::InDataFolder(mFolder.Path()), [] { return false; },
            [] { return std::string("http://127.0.0.1:9/img/"); });
        // The row class keeps a plain pointer into the optional. The base TearDown clears it
        // before this fixture's members are destroyed.
        UIScrollItemNotice::SetTextureRequest(&*mPictures);
        // A blue fixture picture cached under the banner's name.
        const auto blue = engine::Texture::Create("banner", 64, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                blue->SetPixel(x, y, kFixtureBlue);
        // The picture goes through a real PNG file because the cache takes encoded bytes. They are
        // stored under a name ending in .jpg, so drawing it must not depend on the extension.
        const std::filesystem::path file = mFolder.Path() / "fixture.png";
        std::string error;
        ASSERT_TRUE(engine::PngWriter::Save(*blue, file, error)) << error;
        std::ifstream in(file, std::ios::binary);
        const engine::codec::Bytes bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_TRUE(mPictures->GetCache().Write("blue.jpg", bytes));
    }

    engine::testing::TemporaryFolder mFolder;
    engine::HttpClient mClient;
    // Built from the client above it, and the optional below is later built from this, so the
    // order of the members matters: they are created from top to bottom and destroyed from bottom
    // to top.
    WebYieldInstruction mWeb{mClient, [] { return 5; }};
    std::optional<TextureRequest> mPictures;
};

// The test reads rows by index, so the blue banner has to sort before the other one.
TEST_F(UIWindowNoticePopupPictureTest, TheBoardDrawsCachedPicturesAndARefusedNameLeavesTheRowWithoutOne) {
    BannerData blue = BannerOf("blue", 0, "https://notice.example/blue", kNow + 3 * 86400);
    blue.bannerEn = "blue.jpg";
    BannerData escaping = BannerOf("escaping", 0, "https://notice.example/x", kNow + 2 * 86400);
    // The name climbs out of the cache folder, so it must be refused. That costs the row its
    // picture but not its place or its time.
    escaping.bannerEn = "../x.jpg";
    escaping.priority = 1;
    SetBanners({blue, escaping});
    UIWindowNoticePopup& window = Open();
    UIScrollItemNotice* shown = Row(window, 0);
    UIScrollItemNotice* refused = Row(window, 1);
    ASSERT_TRUE(shown && refused);
    EXPECT_TRUE(shown->mTexture->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(refused->mTexture->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(refused->GetGameObject().IsActiveSelf()) << "the row stays, without its picture";

    const auto picture = engine::testing::RenderScreenPicture("notices");
    ASSERT_TRUE(picture);
    const engine::Vector3 centre = shown->GetTransform().GetPosition();
    // The sample lies 200 pixels left of and 60 above the row's centre. The fixture's blue exceeds
    // its red by 0.95 - 0.1 = 0.85, while the grey background gives 0, so 0.5 tells them apart.
    const engine::Color inside = engine::testing::ScreenPixel(*picture, centre.x - 200, centre.y + 60);
    EXPECT_GT(inside.b, inside.r + 0.5f) << "the fixture's blue";
    EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *shown->mTimeLabel, 100));
    EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *refused->mTimeLabel, 100));
}

// Adds nothing to the base but a type: a test suite in GoogleTest is named by its fixture class,
// and this one needs the same clock, recorder and clean-up.
class UIWindowCheckWalletPopupTest : public UIWindowNoticePopupTest {};

TEST_F(UIWindowCheckWalletPopupTest, ShowsTheWalletsStateOpensTheConfiguredPagesAndLeadsOnToTheNotices) {
    // The flag is set before opening because the popup reads it when it draws. Changing it later
    // has no effect on the panels until DrawUI runs, which is why the test calls it after the
    // second change.
    UserManager::Instance().mMadeWallet = false;
    auto* popup = UIManager::Instance().OpenModalWindow<UIWindowCheckWalletPopup>();
    ASSERT_NE(popup, nullptr);
    StepFrames(2);
    EXPECT_FALSE(popup->mOnPanel->IsActiveSelf());
    EXPECT_TRUE(popup->mOffPanel->IsActiveSelf());
    UserManager::Instance().mMadeWallet = true;
    popup->DrawUI();
    EXPECT_TRUE(popup->mOnPanel->IsActiveSelf());
    EXPECT_FALSE(popup->mOffPanel->IsActiveSelf());

    popup->OnClickHome();
    popup->OnClickReward();
    const auto& conf = GameTableManager::Instance().ContentsConf();
    ASSERT_TRUE(conf);
    // The recorder keeps the order of the clicks, so this also proves that the two buttons do not
    // open each other's page.
    EXPECT_EQ(mOpened, (std::vector<std::string>{conf->mainURL, conf->cbtRewardURL}));

    // Escape does two things here: the popup goes and the notice board opens in its place. Both
    // lookups are needed to tell this from a plain close.
    EXPECT_TRUE(popup->OnKeyEscapeExcute());
    StepFrames(3);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowCheckWalletPopup>(true), nullptr);
    EXPECT_NE(UIManager::Instance().FindUIWindow<UIWindowNoticePopup>(true), nullptr);
}

TEST_F(UIWindowCheckWalletPopupTest, AConfiguredPageThatIsNoWebAddressOpensNothing) {
    // A copy is changed and then handed back to the tables, so the other settings keep their
    // values while both links become unusable.
    FEConfiguration conf = *GameTableManager::Instance().ContentsConf();
    conf.mainURL = "javascript:alert(1)";
    conf.cbtRewardURL = "file:///etc/passwd";
    GameTableManager::Instance().SetContentsConf(conf);
    auto* popup = UIManager::Instance().OpenModalWindow<UIWindowCheckWalletPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnClickHome();
    popup->OnClickReward();
    EXPECT_TRUE(mOpened.empty());
    // One warning for each of the two clicks, so neither refusal passes in silence.
    EXPECT_EQ(Log().Count(engine::LogType::Warning), 2u);
}

}  // namespace
