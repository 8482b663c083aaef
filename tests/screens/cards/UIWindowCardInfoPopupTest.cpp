/*
 * Opens the card info popup on cards of chosen grades and checks where its compose and recycle
 * shortcuts lead: a toast, a web page or the upgrade screen. LoadCards rebuilds the tables with
 * extra card rows before a popup opens. A shortcut case makes one press and then checks the
 * upgrade window, the popup, the toast and the opened links together, so an unwanted second effect
 * fails it too. The upgrade screen is replaced by a small window that records the card it was
 * given.
 */
#include "screens/cards/UIWindowCardInfoPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "tests/screens/cards/CardShopFixture.h"
#include "tests/screens/cards/CardShopTables.h"
#include "ui/UIInfoCardPopupData.h"
#include "ui/UIInfoUpgradeCardData.h"
#include "ui/UIResource.h"

namespace {

using cardshoptest::Appended;
using cardshoptest::CardRowLike;

// The upgrade screen as far as the popup sees it: the card it opened with.
class UpgradeWindowStandIn : public UIBaseWindow {
public:
    // SetUp looks this name up in the prefab table, so it has to match the row of the upgrade
    // window that the popup opens.
    static constexpr const char* kWindowName = "UIWindowUpgradeCard";
    // The card is copied out before the record moves on to the base class, because the pointer is
    // null after the move. If the record is of another type, target stays empty.
    void SetInfo(std::unique_ptr<IUIInfoData> record) override {
        if (const auto* info = dynamic_cast<const UIInfoUpgradeCardData*>(record.get()))
            target = info->upgradeCardData;
        UIBaseWindow::SetInfo(std::move(record));
    }
    std::optional<CardData> target;
};

// LoadCards appends rows for 2100, 2105 and 2106. The other two cards are used as the sample table
// has them.
constexpr int64_t kGradeZero = 2100;
constexpr int64_t kGradeFive = 2105;
constexpr int64_t kGradeSix = 2106;
constexpr int64_t kLastGrade = 2012;
constexpr int64_t kUpgradable = 2001;

enum class Press { Compose, Recycle };
enum class Outcome { Toast, ComposePage, RecyclePage, UpgradeScreen };

struct ShortcutCase {
    const char* name;
    int64_t card;
    bool nft;
    Press press;
    Outcome outcome;
    // Read only when the outcome is a toast; the other cases leave it at 0.
    int32_t toastText = 0;
};

class UIWindowCardInfoPopupTest : public cardshoptest::CardShopFixture {
protected:
    void SetUp() override {
        CardShopFixture::SetUp();
        // An empty function leaves the contents switches as the sample table has them.
        LoadCards({});
        const auto row = UIResource::GetPrefabData(UpgradeWindowStandIn::kWindowName);
        ASSERT_NE(row, nullptr);
        engine::Resources::RegisterTemplate(row->GetPath(), [](engine::GameObject& root) {
            UIWindowTemplate::AddWindow<UpgradeWindowStandIn>(root, SortingLayerType::Middle);
        });
    }

    // The sample cards with a grade-0, a grade-5 and a grade-6 card, and the switches edited.
    static void LoadCards(std::function<std::string(std::string)> contents) {
        // Each new row is a copy of 2001 with its own index, next card and grade. 2105 is grade 5
        // and leads to 2106, which is grade 6 and leads to 0, no further card.
        ReloadTables([contents](std::string_view path, std::string text) {
            if (path.ends_with("card.csv")) {
                return Appended(text, {CardRowLike(text, "2001", kGradeZero, kUpgradable, 0),
                                       CardRowLike(text, "2001", kGradeFive, kGradeSix, 5),
                                       CardRowLike(text, "2001", kGradeSix, 0, 6)});
            }
            // The function is tested before the call, since calling an empty std::function throws.
            return path.ends_with("contents.csv") && contents ? contents(std::move(text)) : text;
        });
    }

    // The fixed serial 77 lets the shortcut test recognise this very card when it arrives at the
    // upgrade screen.
    static UIWindowCardInfoPopup* OpenCard(int64_t index, bool quick, bool nft = false) {
        auto info = std::make_unique<UIInfoCardPopupData>();
        info->mCardData.mCardSN = 77;
        info->mCardData.mIndex = index;
        info->mCardData.mNFT = nft;
        info->mShowQuickBtn = quick;
        return Open<UIWindowCardInfoPopup>(std::move(info));
    }

    // Takes parents into account, so a button under a hidden parent counts as hidden. An unset
    // reference counts as hidden too.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->IsActiveInHierarchy();
    }
};

class CardInfoShortcutTest : public UIWindowCardInfoPopupTest,
                             public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(CardInfoShortcutTest, ComposeAndRecycleGoWhereTheCardAllows) {
    const ShortcutCase& c = GetParam();
    UIWindowCardInfoPopup* popup = OpenCard(c.card, true, c.nft);
    ASSERT_NE(popup, nullptr);
    StepFrames(1);
    c.press == Press::Compose ? popup->OnClickCompose() : popup->OnClickRecycle();
    StepFrames(1);

    const auto* upgrade = UIManager::Instance().FindUIWindow<UpgradeWindowStandIn>(true);
    EXPECT_EQ(upgrade != nullptr, c.outcome == Outcome::UpgradeScreen);
    EXPECT_EQ(popup->GetGameObject().IsActiveSelf(), c.outcome != Outcome::UpgradeScreen)
        << "only the way to the upgrade screen closes the popup";
    if (upgrade) {
        ASSERT_TRUE(upgrade->target);
        EXPECT_EQ(upgrade->target->mCardSN, 77);
    }
    // Without an expected toast the text must be empty, so a stray toast fails the case.
    const std::string toast = c.outcome == Outcome::Toast ? GameTableManager::GetText(c.toastText) : "";
    EXPECT_EQ(ToastText(), toast);
    // The whole list is compared, so a wrong page, a second page or a page opened beside a toast
    // is caught.
    std::vector<std::string> links;
    const auto& conf = GameTableManager::Instance().ContentsConf();
    if (c.outcome == Outcome::ComposePage)
        links.push_back(conf->cardCompoundURL);
    if (c.outcome == Outcome::RecyclePage)
        links.push_back(conf->cardRecycleURL);
    EXPECT_EQ(mOpenedLinks, links);
}

// The two cases with card 2001 differ only in the NFT flag, which alone decides between the web
// page and the upgrade screen. Grades 5 and 6 stand on either side of the recycle limit.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardInfoShortcutTest,
    ::testing::Values(
        ShortcutCase{"GradeZeroCannotCompose", kGradeZero, false, Press::Compose, Outcome::Toast, 1028018},
        ShortcutCase{"LastGradeHasNoNext", kLastGrade, false, Press::Compose, Outcome::Toast, 1028021},
        ShortcutCase{"NftComposesOnThePage", kUpgradable, true, Press::Compose, Outcome::ComposePage},
        ShortcutCase{"OwnCardGoesToUpgrade", kUpgradable, false, Press::Compose, Outcome::UpgradeScreen},
        ShortcutCase{"GradeSixRecycles", kGradeSix, false, Press::Recycle, Outcome::RecyclePage},
        ShortcutCase{"GradeFiveCannotRecycle", kGradeFive, false, Press::Recycle, Outcome::Toast, 1028020}),
    [](const ::testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

TEST_F(UIWindowCardInfoPopupTest, ShortcutsShowOnlyFromTheGridAndALastGradeShowsComposeDisabled) {
    UIWindowCardInfoPopup* popup = OpenCard(kUpgradable, false);
    ASSERT_NE(popup, nullptr);
    // Both halves are checked because hidden and disabled are different states: a disabled
    // shortcut still shows its off object.
    for (const UIOnOff* pair : {&popup->composeOnOffBtn, &popup->recycleOnOffBtn}) {
        EXPECT_FALSE(Shown(pair->on));
        EXPECT_FALSE(Shown(pair->off));
    }
    popup->Close();
    StepFrames(1);

    popup = OpenCard(kLastGrade, true);
    EXPECT_FALSE(Shown(popup->composeOnOffBtn.on));
    EXPECT_TRUE(Shown(popup->composeOnOffBtn.off));
    EXPECT_TRUE(Shown(popup->recycleOnOffBtn.on));
}

TEST_F(UIWindowCardInfoPopupTest, SwitchedOffLinksShowTheirDisabledLookAndAnswerWithTheClosedToast) {
    LoadCards([](std::string text) {
        for (const char* type : {"upgradeLink", "rebirthLink"}) {
            // The commas on both sides make the search match whole fields, so ",upgradeLink,1,"
            // becomes ",upgradeLink,0,". If the row is not found, replace throws std::out_of_range
            // and the test stops instead of running with the switch still on.
            const std::string row = std::string(",") + type + ",1,";
            text.replace(text.find(row), row.size(), std::string(",") + type + ",0,");
        }
        return text;
    });
    // A grade-6 card can be recycled while the link is on, so the disabled recycle look here comes
    // from the switch and not from the grade.
    UIWindowCardInfoPopup* popup = OpenCard(kGradeSix, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->composeOnOffBtn.off));
    EXPECT_TRUE(Shown(popup->recycleOnOffBtn.off));
    Click(*popup->recycleOnOffBtn.off);
    EXPECT_EQ(ToastText(), GameTableManager::GetText(1200078));
    // Calling the handler directly goes round the disabled button; even then no page may open.
    popup->OnClickRecycle();
    EXPECT_TRUE(mOpenedLinks.empty());
}

TEST_F(UIWindowCardInfoPopupTest, ARecordWithoutACardClosesThePopup) {
    // Opened without any record. The popup object still exists, but it has to be inactive a frame
    // later.
    UIWindowCardInfoPopup* popup = Open<UIWindowCardInfoPopup>();
    ASSERT_NE(popup, nullptr);
    StepFrames(1);
    EXPECT_FALSE(popup->GetGameObject().IsActiveSelf());
}

}  // namespace
