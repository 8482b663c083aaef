/*
 * Drives the real library window through its buttons and pages against the sample tables and
 * checks what the pages choose and show. A test first puts in place the tables and collected cards
 * it needs, then opens the window, and from there reads the state through the page component and
 * the rows below it. The unit and magic tabs share one codex page, while the sets have a page of
 * their own. Collected cards and claimed sets live in the UserManager singleton, so a change made
 * there while the window is open appears once the row is drawn again.
 */
#include "screens/cards/UIWindowLibrary.h"

#include <gtest/gtest.h>

#include "battle_view/UICardDetailInfo.h"
#include "battle_view/WorldText.h"
#include "screens/cards/UIScrollItemCodex.h"
#include "screens/cards/UIScrollItemCollection.h"
#include "screens/cards/UIWindowLibrary_Codex.h"
#include "screens/cards/UIWindowLibrary_Collection.h"
#include "tests/screens/cards/CardShopFixture.h"

namespace {

class UIWindowLibraryTest : public cardshoptest::CardShopFixture {
protected:
    // Three frames pass before the window is handed out, so that the frame-driven setup of its
    // pages and rows has run. A test that reads rows straight after opening relies on this.
    UIWindowLibrary* OpenLibrary() {
        UIWindowLibrary* library = Open<UIWindowLibrary>();
        StepFrames(3);
        return library;
    }
    // Page 0 serves tab 0 and tab 1 alike: after a click on the magic tab the same reference
    // returns the magic families. It therefore stays usable across that tab change.
    static UIWindowLibrary_Codex& Codex(UIWindowLibrary& library) {
        return *library.lTabOpenPageList[0]->GetComponent<UIWindowLibrary_Codex>();
    }
    static UIWindowLibrary_Collection& Collections(UIWindowLibrary& library) {
        return *library.lTabOpenPageList[2]->GetComponent<UIWindowLibrary_Collection>();
    }
    // Writes one record per card into the user data and tells no window about it. Call it before
    // OpenLibrary, or draw the affected row again afterwards, as the set test does for card 2005.
    static void Collect(std::initializer_list<int64_t> cards) {
        for (const int64_t card : cards) {
            auto record = std::make_shared<CollectionData>();
            record->mCardIndex = card;
            UserManager::Instance().mUserData.mCollectionData.SetData(record);
        }
    }
    template <class Row>
    static std::vector<Row*> ShownRows(engine::GameObject& page) {
        // Rows switched off, themselves or through a parent, are left out, so the result holds
        // what a player could see. The pointers belong to the page and are good as long as its
        // rows exist.
        std::vector<Row*> rows;
        for (Row* row : page.GetComponentsInChildren<Row>())
            if (row->GetGameObject().IsActiveInHierarchy())
                rows.push_back(row);
        return rows;
    }
};

TEST_F(UIWindowLibraryTest, CodexFamiliesListLargestSortFirstPerCardTypeAndTheFirstIsChosen) {
    UIWindowLibrary* library = OpenLibrary();
    ASSERT_NE(library, nullptr);
    UIWindowLibrary_Codex& codex = Codex(*library);
    // Unit families by sort: 1 (30), 3 (20), 2 (10), 4 (5), then 5 to 8 (4 to 1).
    EXPECT_EQ(codex.GetCodexList(), (std::vector<int32_t>{1, 3, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(codex.GetSelectCodex(), 1);
    // The click goes to the unselected face of the second tab button. The codex reference taken
    // above is still valid, since the page stays and just its list changes.
    Click(*library->lTabBtnList[1].off);
    EXPECT_EQ(library->GetSelectTab(), CardLibraryTabType::CardBook_Magic);
    EXPECT_EQ(codex.GetCodexList(), (std::vector<int32_t>{9, 10, 11, 12, 13}));
    EXPECT_EQ(codex.GetSelectCodex(), 9);
}

TEST_F(UIWindowLibraryTest, TheGradeWalkWrapsBetweenTheFamilysLowestAndHighestGrade) {
    UIWindowLibrary* library = OpenLibrary();
    UIWindowLibrary_Codex& codex = Codex(*library);
    // Family 1 holds 2001, 2003, 2006 and 2012 at grades 1 to 4.
    EXPECT_EQ(codex.GetSelectGrade(), CardGradeType::Grade_1);
    EXPECT_EQ(codex.GetSelectCardID(), 2001);
    // Stepping back from the lowest grade lands on the highest: grade 1 becomes grade 4, so the
    // card goes from 2001 to 2012. The next step forward wraps the other way, back to 2001.
    codex.OnClickPrev();
    EXPECT_EQ(codex.GetSelectGrade(), CardGradeType::Grade_4);
    EXPECT_EQ(codex.GetSelectCardID(), 2012);
    EXPECT_EQ(codex.mDetail->GetCardData()->mIndex, 2012);
    codex.OnClickNext();
    EXPECT_EQ(codex.GetSelectCardID(), 2001);
    codex.OnClickNext();
    EXPECT_EQ(codex.GetSelectCardID(), 2003);
}

TEST_F(UIWindowLibraryTest, AFamilyShorterThanItsGradeGivesNoCardThereAndKeepsThePane) {
    // The tables are swapped before the window opens, because the codex builds its family list
    // from them. Files other than codex.csv pass through unchanged, so card 2012 keeps its grade
    // 4.
    ReloadTables([](std::string_view path, std::string text) {
        // One card of grade 4 at the list's first place: the walk asks for place 4.
        return path.ends_with("codex.csv")
                   ? std::string("index,sort,on,type,cardList\n1,1,1,unit,\"{2012}\"\n")
                   : text;
    });
    UIWindowLibrary* library = OpenLibrary();
    UIWindowLibrary_Codex& codex = Codex(*library);
    EXPECT_EQ(codex.GetSelectCardID(), 2012);
    codex.OnClickNext();
    // The list has one place and grade 4 asks for the fourth, so the lookup yields 0 instead of
    // reading past the end. The pane takes no card 0 and goes on showing 2012.
    EXPECT_EQ(codex.GetSelectCardID(), 0);
    EXPECT_EQ(codex.mDetail->GetCardData()->mIndex, 2012) << "the pane keeps the last card";
}

TEST_F(UIWindowLibraryTest, ChoosingAFamilyMovesTheMarkAndItsCardShowsItsRangesAndPlace) {
    Collect({2002});
    UIWindowLibrary* library = OpenLibrary();
    UIWindowLibrary_Codex& codex = Codex(*library);
    std::vector<UIScrollItemCodex*> rows = ShownRows<UIScrollItemCodex>(*library->lTabOpenPageList[0]);
    ASSERT_GE(rows.size(), 3u);
    // Rows follow the sort order 1, 3, 2, so family 2 stands at index 2. The assertion below pins
    // this down before the row is clicked.
    UIScrollItemCodex* second = rows[2];
    ASSERT_EQ(second->GetCodexIndex(), 2);
    EXPECT_TRUE(second->GetHave());
    EXPECT_FALSE(rows[0]->GetHave());
    Click(second->GetGameObject());
    EXPECT_EQ(codex.GetSelectCodex(), 2);
    // Checks the whole list, not just the clicked row: the mark has to leave family 1, which was
    // chosen on opening, as well as arrive on family 2.
    for (const UIScrollItemCodex* row : rows)
        EXPECT_EQ(row->selectUI->IsActiveSelf(), row == second) << row->GetCodexIndex();
    EXPECT_EQ(codex.mDetail->GetCardData()->mIndex, 2002);
    EXPECT_NE(codex.mDetail->atkText->GetText().find(" ~ "), std::string::npos) << "a range, not a value";
    EXPECT_EQ(codex.getPlaceLabel->GetText(), GameTableManager::GetText(1024013));
    EXPECT_TRUE(codex.getPlaceIcon->IsActiveSelf());
    EXPECT_EQ(codex.starIcon->GetSpriteName(), "star_on_1");
}

TEST_F(UIWindowLibraryTest, ASetShowsOffUntilCollectedThenOnAndAClaimedSetComplete) {
    // The unit set holds 2001 to 2005.
    Collect({2001, 2002, 2003, 2004});
    UIWindowLibrary* library = OpenLibrary();
    Click(*library->lTabBtnList[2].off);
    StepFrames(3);
    UIWindowLibrary_Collection& page = Collections(*library);
    std::vector<UIScrollItemCollection*> rows =
        ShownRows<UIScrollItemCollection>(*library->lTabOpenPageList[2]);
    ASSERT_EQ(rows.size(), 1u);
    UIScrollItemCollection& set = *rows.front();
    EXPECT_EQ(set.GetState(), CollectionQuestSlotStateType::Off);
    EXPECT_EQ(set.mNameText->GetText(), "ColletionTitle - 1");
    EXPECT_EQ(page.mUnitCollectionCountText->GetText(), "0/1");

    Collect({2005});
    // Collecting 2005 completes the five, but the row changes its state when it is drawn, so
    // DrawUI has to run before the state is read.
    set.DrawUI();
    EXPECT_EQ(set.GetState(), CollectionQuestSlotStateType::On);
    EXPECT_TRUE(set.mQuestStateBtnList[1]->IsActiveSelf());
    auto claimed = std::make_shared<CollectionQuestCompleteData>();
    claimed->mCollectionIndex = 1;
    UserManager::Instance().mUserData.mCollectionQuestCompleteData.SetData(claimed);
    set.DrawUI();
    EXPECT_EQ(set.GetState(), CollectionQuestSlotStateType::Complete);
    // The state buttons are indexed by state: 0 off, 1 on, 2 complete. Exactly the last one may be
    // active once the set is claimed.
    for (std::size_t state = 0; state < set.mQuestStateBtnList.size(); ++state)
        EXPECT_EQ(set.mQuestStateBtnList[state]->IsActiveSelf(), state == 2);
    // The page's own second tab lists the magic set, 2. After the click the unit count has moved
    // from 0/1 to 1/1, since the claimed set now counts, while the magic count stays at 0/1.
    Click(*page.lTabBtnList[1].off);
    EXPECT_EQ(page.GetCollection(), (std::vector<int32_t>{2}));
    EXPECT_EQ(page.mUnitCollectionCountText->GetText(), "1/1");
    EXPECT_EQ(page.mOffMagicCollectionCountText->GetText(), "0/1");
}

}  // namespace
