#include "ui/UIManager.h"

#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "tables/GameTableManager.h"
#include "tests/support/UIFixture.h"
#include "ui/UIResource.h"
#include "ui/UIRootDontDestory.h"
#include "ui/UIWindowTemplate.h"

namespace {

// Stand-ins for screens whose windows are built elsewhere: each has its class's template row.
template <const char* Name>
class BandWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = Name;
    std::string tag;
    // Counts the fills, which shows whether opening an instance that already exists fills it
    // again.
    int infos = 0;

    void SetInfo(std::unique_ptr<IUIInfoData> record) override {
        // The base call comes first and takes over the record; after the move it is no longer
        // available here.
        UIBaseWindow::SetInfo(std::move(record));
        ++infos;
    }
};

// Named arrays rather than string literals, because a literal cannot be a template argument.
constexpr char kDeck[] = "UIWindowDeck";
constexpr char kPurchase[] = "UIWindowPurchase";
constexpr char kGacha[] = "UIWindowGacha";
constexpr char kRank[] = "UIWindowRank";
using WindowA = BandWindow<kDeck>;
using WindowB = BandWindow<kPurchase>;
using WindowC = BandWindow<kGacha>;
using WindowM = BandWindow<kRank>;  // opened modelessly

template <class Window>
void RegisterBandTemplate() {
    const auto row = UIResource::GetPrefabData(Window::kWindowName);
    ASSERT_NE(row, nullptr) << Window::kWindowName;
    // Registered under the path from the row, since that is where the manager looks for the
    // window's template.
    engine::Resources::RegisterTemplate(row->GetPath(), [](engine::GameObject& root) {
        UIWindowTemplate::AddWindow<Window>(root, SortingLayerType::Default);
    });
}

class UIManagerTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RegisterBandTemplate<WindowA>();
        RegisterBandTemplate<WindowB>();
        RegisterBandTemplate<WindowC>();
        RegisterBandTemplate<WindowM>();
    }

    // Opens a window and gives it a tag on its first open. With -1 for layer and order, these
    // windows land in the default band. A null result is passed on untagged, so a caller can test
    // for it.
    template <class Window>
    Window* Open(const char* letter, bool modal = true, int layer = -1, int order = -1) {
        UIManager& ui = UIManager::Instance();
        Window* window = modal ? ui.OpenModalWindow<Window>(nullptr, layer, order)
                               : ui.OpenModelessWindow<Window>(nullptr, layer, order);
        // A reused instance keeps its tag, so tags tell reuse from creation: reopening A still
        // shows A1, while a second M made beside the first becomes M2.
        if (window && window->tag.empty())
            window->tag = letter + std::to_string(++mInstances[letter]);
        return window;
    }

    // "A1:1 B1:2": each shown window of the band by its tag and its panel's sorting order, oldest first.
    static std::string Band(SortingLayerType layer = SortingLayerType::Default,
                            LayerInOrderType order = LayerInOrderType::Default) {
        std::string text;
        for (UIBaseWindow* window : UIManager::Instance().GetBands().GetWindows(layer, order)) {
            const std::string* tag = nullptr;
            if (auto* a = dynamic_cast<WindowA*>(window))
                tag = &a->tag;
            else if (auto* b = dynamic_cast<WindowB*>(window))
                tag = &b->tag;
            else if (auto* c = dynamic_cast<WindowC*>(window))
                tag = &c->tag;
            else if (auto* m = dynamic_cast<WindowM*>(window))
                tag = &m->tag;
            text += (text.empty() ? "" : " ") + (tag ? *tag : window->GetWindowClass()) + ":" +
                    std::to_string(window->GetPanel()->GetSortingOrder());
        }
        return text;
    }

    std::map<std::string, int> mInstances;
};

TEST_F(UIManagerTest, TheLayerParentsLiveUnderThePersistentUIRootAtUnitScale) {
    // The root exists before Initialize, which has to place the layer parents under it. Its scale
    // of 0.5 makes the check on the parents' local scale meaningful: they stay at one and take
    // their size from the root.
    engine::GameObject& rootObject = engine::GameObject::Create("UI Root");
    rootObject.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto& root = rootObject.AddComponent<UIRootDontDestory>();
    UIManager& ui = UIManager::Instance();
    ui.Initialize();
    for (SortingLayerType layer : {SortingLayerType::Default, SortingLayerType::Back,
                                   SortingLayerType::Middle, SortingLayerType::Top}) {
        const engine::GameObject* parent = ui.GetLayerParent(layer);
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->GetTransform().GetParent(), &root.GetTransform());
        EXPECT_EQ(parent->GetTransform().GetLocalScale(), engine::Vector3::One());
    }
}

TEST_F(UIManagerTest, BandsNumberTheirPanelsByPositionThroughOpensAndCloses) {
    UIManager& ui = UIManager::Instance();
    struct Step {
        const char* what;
        std::function<void()> run;
        const char* band;
    };
    // The steps build on one another: each band string is the state left by that step and the ones
    // before it. A modal class has a single instance, which moves to the end when reopened, and
    // the windows behind it move down one. A modeless class shows a hidden instance again if there
    // is one and otherwise makes a new one.
    const Step steps[] = {
        {"open A", [&] { Open<WindowA>("A"); }, "A1:1"},
        {"open B", [&] { Open<WindowB>("B"); }, "A1:1 B1:2"},
        {"open C", [&] { Open<WindowC>("C"); }, "A1:1 B1:2 C1:3"},
        {"reopen A, not the newest: the band closes the gap", [&] { Open<WindowA>("A"); }, "B1:1 C1:2 A1:3"},
        {"reopen A, the newest: nobody moves", [&] { Open<WindowA>("A"); }, "B1:1 C1:2 A1:3"},
        {"modeless M stacks", [&] { Open<WindowM>("M", false); }, "B1:1 C1:2 A1:3 M1:4"},
        {"a second modeless M while the first shows", [&] { Open<WindowM>("M", false); },
         "B1:1 C1:2 A1:3 M1:4 M2:5"},
        {"hide the middle C", [&] { ui.FindUIWindow<WindowC>(true)->Close(); }, "B1:1 A1:2 M1:3 M2:4"},
        {"hide the newest M2",
         [&] { ui.FindUIWindow<WindowM>(true, [](const WindowM& m) { return m.tag == "M2"; })->Close(); },
         "B1:1 A1:2 M1:3"},
        {"modeless M reuses the hidden M2", [&] { Open<WindowM>("M", false); }, "B1:1 A1:2 M1:3 M2:4"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(Band(), step.band);
    }
    // A was opened by the first step and reopened twice, once from the front of the band and once
    // as the newest.
    EXPECT_EQ(ui.FindUIWindow<WindowA>(true)->infos, 3) << "every open fills the window again";
}

TEST_F(UIManagerTest, TheFrontBandOfTheTopLayerStartsAt900WithDepth3900) {
    // Depth here is the sorting order plus 3000, and both go up by one for the second window.
    // Modal and modeless windows share the same run of numbers.
    WindowA* first = Open<WindowA>("A", true, static_cast<int>(SortingLayerType::Top),
                                   static_cast<int>(LayerInOrderType::Front));
    WindowM* second = Open<WindowM>("M", false, static_cast<int>(SortingLayerType::Top),
                                    static_cast<int>(LayerInOrderType::Front));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetPanel()->GetSortingOrder(), 900);
    EXPECT_EQ(first->GetPanel()->GetDepth(), 3900);
    EXPECT_EQ(first->GetPanel()->GetSortingLayerName(), "Top");
    EXPECT_EQ(second->GetPanel()->GetSortingOrder(), 901);
    EXPECT_EQ(second->GetPanel()->GetDepth(), 3901);
    EXPECT_EQ(first->GetGameObject().GetParent(),
              UIManager::Instance().GetLayerParent(SortingLayerType::Top));

    // The default band counts on its own from 1, not affected by the windows in the top layer, and
    // its depth equals its order.
    WindowB* plain = Open<WindowB>("B");
    EXPECT_EQ(plain->GetPanel()->GetSortingOrder(), 1);
    EXPECT_EQ(plain->GetPanel()->GetDepth(), 1);
}

TEST_F(UIManagerTest, ARandomRunOfOpensAndClosesNeverGivesTwoPanelsOfABandOneOrder) {
    // A fixed seed makes the run repeat exactly, so a failure at a given step can be reproduced.
    std::mt19937 random(20261230);
    UIManager& ui = UIManager::Instance();
    const int layers[] = {static_cast<int>(SortingLayerType::Default),
                          static_cast<int>(SortingLayerType::Middle)};
    for (int step = 0; step < 400; ++step) {
        const int layer = layers[random() % 2];
        // Values 4 and 5 both close a window, so about a third of the steps close and bands shrink
        // as well as grow.
        switch (random() % 6) {
            case 0:
                Open<WindowA>("A", true, layer);
                break;
            case 1:
                Open<WindowB>("B", true, layer);
                break;
            case 2:
                Open<WindowC>("C", true, layer);
                break;
            case 3:
                Open<WindowM>("M", false, layer);
                break;
            default: {
                const auto shown = ui.GetBands().TopDown();
                // With nothing shown, the remainder would divide by zero.
                if (!shown.empty())
                    shown[random() % shown.size()]->Close();
            }
        }
        // Both bands are checked after every step, so the message names the first step that broke
        // the rule. The insert reports false when the order is already in the set.
        for (SortingLayerType band : {SortingLayerType::Default, SortingLayerType::Middle}) {
            std::set<int> orders;
            for (engine::ui::Panel* panel : ui.GetBands().GetPanels(band, LayerInOrderType::Default))
                ASSERT_TRUE(orders.insert(panel->GetSortingOrder()).second)
                    << "step " << step << ": " << Band(band);
        }
    }
}

TEST_F(UIManagerTest, FindTakesTheOldestInstanceAndTheActiveFlagSkipsHiddenOnes) {
    UIManager& ui = UIManager::Instance();
    WindowM* first = Open<WindowM>("M", false);
    WindowM* second = Open<WindowM>("M", false);
    EXPECT_EQ(ui.FindUIWindow<WindowM>(false), first);
    // Closing hides the first M but leaves it in the pool as the oldest: a find that includes
    // hidden windows still returns it, while one for active windows moves on to the second.
    first->Close();
    EXPECT_EQ(ui.FindUIWindow<WindowM>(false), first);
    EXPECT_EQ(ui.FindUIWindow<WindowM>(true), second);
    // Finding by class name follows the same order as the typed find.
    EXPECT_EQ(ui.FindUIWindow(kRank, true), second);
    // A registered template alone is not an instance, so the result is null.
    EXPECT_EQ(ui.FindUIWindow<WindowA>(false), nullptr);
}

TEST_F(UIManagerTest, PreloadingPoolsOneHiddenUnregisteredInstanceOnce) {
    UIManager& ui = UIManager::Instance();
    // The row with this id belongs to the class of WindowA, as the find below shows.
    const auto row = GameTableManager::Instance().GetPrefabData(30004);
    ASSERT_NE(row, nullptr);
    ui.PreLoading(*row);
    WindowA* preloaded = ui.FindUIWindow<WindowA>(false);
    ASSERT_NE(preloaded, nullptr);
    EXPECT_FALSE(preloaded->GetGameObject().IsActiveSelf());
    // The instance is in the pool but in no band, so it takes no sorting order until it is opened.
    EXPECT_EQ(Band(), "") << "preloaded, not shown";

    // Called with a hidden instance in the pool, and again below with a shown one; neither call
    // may add another. The last find leaves out the known instance, so a window it returned would
    // be a duplicate.
    ui.PreLoading(*row);
    EXPECT_EQ(Open<WindowA>("A"), preloaded) << "the pooled instance is the one that opens";
    ui.PreLoading(*row);
    EXPECT_EQ(ui.FindUIWindow<WindowA>(false, [preloaded](const WindowA& w) { return &w != preloaded; }),
              nullptr)
        << "a shown instance counts as pooled too";
}

TEST_F(UIManagerTest, RemovalByRangeKeepsOtherLayersAndSparesWindowsThatDoNotDestroyThemselves) {
    UIManager& ui = UIManager::Instance();
    WindowA* inDefault = Open<WindowA>("A");
    WindowB* inBack = Open<WindowB>("B", true, static_cast<int>(SortingLayerType::Back));
    WindowC* inMiddle = Open<WindowC>("C", true, static_cast<int>(SortingLayerType::Middle));
    // Only C is changed, so the same removal shows both outcomes: B is destroyed, C merely leaves
    // the pool.
    inMiddle->isSelfDestroy = false;
    WindowM* inTop = Open<WindowM>("M", false, static_cast<int>(SortingLayerType::Top));
    // References that turn false once their object is destroyed. The raw pointers could not be
    // tested for that after the removal.
    const engine::Ref<UIBaseWindow> back(inBack);
    const engine::Ref<UIBaseWindow> middle(inMiddle);

    // Both ends of the range are included: the windows in Back and Middle go, those in Default and
    // Top stay.
    ui.RemoveUI(SortingLayerType::Back, SortingLayerType::Middle);
    // The destruction takes effect during a frame, so the references are read after one step.
    StepFrames(1);
    EXPECT_FALSE(back) << "self-destroying: destroyed";
    ASSERT_TRUE(middle) << "not self-destroying: only dropped from its pool";
    EXPECT_EQ(ui.FindUIWindow<WindowC>(false), nullptr);
    EXPECT_EQ(ui.FindUIWindow<WindowA>(true), inDefault);
    EXPECT_EQ(ui.FindUIWindow<WindowM>(true), inTop);
}

TEST_F(UIManagerTest, AnOpenWithoutARowOrTemplateReturnsNullAndChangesNothing) {
    UIManager& ui = UIManager::Instance();
    // Two different failures: this name has no row at all, while the next has a row whose path has
    // no registered template. Only the second is expected to log that it does not load.
    EXPECT_EQ(ui.OpenModalWindow("NoSuchWindow"), nullptr);
    EXPECT_EQ(ui.OpenModalWindow("UIWindowAchievement"), nullptr) << "its row names a template nobody built";
    EXPECT_TRUE(Log().Contains("does not load"));
    // Neither failed open may leave an entry in a band.
    EXPECT_TRUE(ui.GetBands().TopDown().empty());
}

TEST_F(UIManagerTest, EveryWindowClassHasItsRowInTheTableItsIdSelects) {
    const auto list = UIResource::GetCreateDataList();
    ASSERT_EQ(list.size(), 47u);
    // Goes from class name to row and back to the id, so a class listed with the wrong id, or a
    // row missing from the table its id selects, fails under its own name.
    for (const auto& [id, windowClass] : list) {
        SCOPED_TRACE(std::string(windowClass));
        const auto row = UIResource::GetPrefabData(windowClass);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetIndex(), id);
        EXPECT_EQ(row->GetBundle(), id >= 30000) << "ids from 30000 are the downloaded table's";
        EXPECT_FALSE(row->GetPath().empty());
    }
    EXPECT_EQ(UIResource::GetResourceType(30001), "UIWindowTopWidget");
    // The ids have gaps, and an unused one gives no class instead of a neighbour's.
    EXPECT_EQ(UIResource::GetResourceType(30002), std::nullopt);
}

}  // namespace

namespace {

TEST_F(UIManagerTest, EveryNewScreenSizeRaisesTheScreenSizeEventUntilTheManagerGoes) {
    int raised = 0;
    // Kept in a variable for the length of the test. It is declared after the counter its callback
    // refers to, so it is destroyed before it.
    const UIEvent::Subscription subscription =
        UIEvent::AddEvent<EventChangeScreenSize>([&raised](const IEvent*) { ++raised; });
    UIManager::Instance().Initialize();  // a second start-up adds no second listener
    // A count of exactly one shows two things: the change is reported, and the repeated Initialize
    // did not double the listener.
    engine::Screen::SetSize(1920, 1080);
    EXPECT_EQ(raised, 1);
    UIManager::DestroyInstanceForTests();
    // Puts the default size back and is also the second half of the test: the size changes again,
    // but with the manager gone nothing raises the event.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    EXPECT_EQ(raised, 1);
}

}  // namespace
