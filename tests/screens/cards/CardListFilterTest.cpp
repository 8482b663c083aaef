/*
 * Checks which owned cards the card list shows for a given filter, page and upgrade choice. Each
 * test fills an in-memory card store, deck store and serial list through the fixture, changes the
 * filter, and reads the serials that CardListFilter::MakeFilterList returns. Card costs, grades
 * and next grades come from the sample tables, which EditCards alters while they load, so the
 * expected lists depend on those edits as well as on the cards added.
 */
#include "screens/cards/CardListFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"

namespace {

// A fixed clock passed to the filter, so availability at the exact second can be tested without
// the real time.
constexpr int64_t kNow = 1'000'000;

// The sample cards, with a cost-10 unit (2017) and next grades on the grade-3 units 2006 and 2008 and
// the grade-1 unit 2001.
std::string EditCards(std::string_view path, std::string text) {
    if (!path.ends_with("card.csv"))
        return text;
    // Changes the first match only, and leaves the text as it is when there is none. The serial
    // patterns begin with a line break so that they match at the start of a row, not inside
    // another column.
    auto replace = [&text](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    };
    replace(",unit,1,6,4,5,", ",unit,1,10,4,5,");
    replace("\n2001,0,", "\n2001,2002,");
    replace("\n2006,0,", "\n2006,2012,");
    replace("\n2008,0,", "\n2008,2012,");
    return text;
}

class CardListFilterTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::testing::LoadSampleBundleTables(&EditCards);
    }
    // The tables loaded by SetUp live in a singleton, so they are dropped here to keep the edited
    // rows out of later tests.
    void TearDown() override {
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    // Registers the card in both places the filter reads: the store of owned cards and the list of
    // serials to consider. The reference is to the stored record, so a test can set a status on it
    // after the call.
    CardData& Add(int64_t cardSN, int64_t cardIndex) {
        CardData card;
        card.mCardSN = cardSN;
        card.mIndex = cardIndex;
        mCards.SetData(card);
        mAll.push_back(cardSN);
        return *mCards.GetData(cardSN);
    }

    std::vector<int64_t> Shown(CardListType page = CardListType::MyCardList_Page,
                               const UpgradeCardSelectResourceData* upgrade = nullptr) const {
        // The initializer is positional and must follow the order of the fields in Context.
        const CardListFilter::Context context{
            mFilter, page, upgrade, mCards, mDecks, GameTableManager::Instance(), kNow};
        return CardListFilter::MakeFilterList(mAll, context);
    }

    CardFilterData mFilter;
    CardDatas mCards;
    UserCardDeckDatas mDecks;
    // The serials offered to the filter, in the order added. A serial may be put here without a
    // card in mCards, to stand for one the player has lost.
    std::vector<int64_t> mAll;
};

// Serials 3 and 77 drop out for different reasons: 3 is owned but its index 999 has no table row,
// while 77 has no card in the store. The rest sort by cost 1, 4 and 10, which gives 4, 2, 1.
TEST_F(CardListFilterTest, DefaultsShowEveryOwnedCardWithARowByCostAscending) {
    Add(1, 2017);        // cost 10
    Add(2, 2005);        // cost 4
    Add(3, 999);         // no row
    Add(4, 3002);        // cost 1 magic
    mAll.push_back(77);  // no longer owned
    EXPECT_EQ(Shown(), (std::vector<int64_t>{4, 2, 1}));

    mFilter.filterCost = CardCostType::COST_10;
    EXPECT_EQ(Shown(), (std::vector<int64_t>{1})) << "cost 10 matches cost 10 only";
    // The cost goes back to ALL so that the next check depends on the card type alone.
    mFilter.filterCost = CardCostType::ALL;
    mFilter.filterCardType = CardDeckTabType::MAGIC;
    EXPECT_EQ(Shown(), (std::vector<int64_t>{4}));
    mFilter.filterCardType = CardDeckTabType::UNIT;
    mFilter.filterGrade = CardGradeType::Grade_2;
    EXPECT_EQ(Shown(), (std::vector<int64_t>{2}));
}

// A card without a status passes under every switch setting; one with statuses passes when at
// least one of them is switched on. Card 3 is locked and in a deck, so it shows with either switch
// and is hidden only when both are off. Card 7 becomes available exactly at kNow and already
// counts as having no status.
TEST_F(CardListFilterTest, AStatusSwitchedOnKeepsACardWhateverItsOtherStatuses) {
    Add(1, 2001);                           // no status
    Add(2, 2002).mCardLock = true;          // locked
    CardData& lockedInDeck = Add(3, 2003);  // locked and in a deck
    lockedInDeck.mCardLock = true;
    Add(4, 2004).mNFT = true;
    Add(5, 2005).mOnSale = true;
    Add(6, 2009).mLimitedTime = kNow + 1;  // not yet available
    Add(7, 2010).mLimitedTime = kNow;      // available from this second
    UserCardDeckData deck;
    deck.mDeckKey = 1;
    deck.mDeckCardList = {3};
    mDecks.SetData(deck);

    struct Case {
        const char* name;
        bool locked, inDeck, nft, onSale, notAvailable;
        std::vector<int64_t> shown;  // by serial
    };
    const Case cases[] = {
        {"all on", true, true, true, true, true, {1, 2, 3, 4, 5, 6, 7}},
        {"all off", false, false, false, false, false, {1, 7}},
        {"locked on", true, false, false, false, false, {1, 2, 3, 7}},
        {"in deck on", false, true, false, false, false, {1, 3, 7}},
        {"not available on", false, false, false, false, true, {1, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mFilter.showLocked = c.locked;
        mFilter.showInDeck = c.inDeck;
        mFilter.showNFT = c.nft;
        mFilter.showOnSale = c.onSale;
        mFilter.showNotAvailable = c.notAvailable;
        std::vector<int64_t> shown = Shown();
        // The filter returns cards by cost, and these cases are about membership, so both sides
        // are compared in serial order.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(CardListFilterTest, TheUpgradePageListsUpgradableCardsThenTheTargetsGrade) {
    Add(1, 2001);  // grade 1, upgradable
    Add(2, 2006);  // grade 3, upgradable
    Add(3, 2008);  // grade 3, upgradable
    Add(4, 2011);  // grade 3, no next grade
    Add(5, 2005);  // grade 2, no next grade
    std::vector<int64_t> shown = Shown(CardListType::CardGradeUp_Page);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int64_t>{1, 2, 3})) << "without a choice record, only upgradable cards";

    UpgradeCardSelectResourceData selection;
    EXPECT_EQ(Shown(CardListType::CardGradeUp_Page, &selection).size(), 3u) << "and without a target";
    // With card 2 as the target, its grade 3 decides the list: cards 3 and 4 stay, the target
    // itself is left out, and cards 1 and 5 fail on grades 1 and 2. Card 4 shows that having a
    // next grade no longer matters.
    selection.sUpgradeTargetCardSN = 2;
    shown = Shown(CardListType::CardGradeUp_Page, &selection);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int64_t>{3, 4}))
        << "the other cards of the target's grade, upgradable or not";
}

}  // namespace
