/*
 * Builds the card library window with its three tabs, its codex and collection pages, and the row
 * templates of the two lists. The window's builder creates the page objects and passes itself to
 * the page builders, which need it to add their list views. Each builder stores pointers to the
 * parts in its component, and clicks return to that component through captured references. The
 * lists know their rows only by template path, which the registration at the end ties to the row
 * builders.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "battle_view/UICardDetailInfo.h"
#include "battle_view/UICardIcons.h"
#include "engine/core/Material.h"
#include "engine/core/Resources.h"
#include "screens/cards/CardShopTemplateParts.h"
#include "screens/cards/CardShopTemplates.h"
#include "screens/cards/CardShopTexts.h"
#include "screens/cards/UIScrollItemCodex.h"
#include "screens/cards/UIScrollItemCollection.h"
#include "screens/cards/UIWindowLibrary.h"
#include "screens/cards/UIWindowLibrary_Codex.h"
#include "screens/cards/UIWindowLibrary_Collection.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;
using namespace CardShopTemplateParts;

constexpr engine::Vector2 kCodexRowSize{180, 180};
constexpr engine::Vector2 kCollectionRowSize{900, 220};
constexpr engine::Vector2 kTabSize{300, 90};
constexpr int kCollectionIcons = 5;
constexpr engine::Vector2 kStatePlace{330, -25};
constexpr engine::Vector2 kStateBox{200, 80};
constexpr engine::Color kDisabledTint{0.35f, 0.35f, 0.35f, 1};

// The grey the art of cards not yet collected is drawn with.
std::shared_ptr<engine::Material> DisabledMaterial() {
    // The shader is null, so the material carries only a name and a tint that cuts each colour
    // channel to 0.35 at full alpha. Every call makes a new material, so changing one row's
    // material leaves the other rows alone.
    auto material = std::make_shared<engine::Material>(std::shared_ptr<const engine::Shader>{});
    material->SetName("CardNotCollected");
    material->SetColor(kDisabledTint);
    return material;
}

// A tab's two looks, each reporting its own object to the handler.
template <class Handler>
UIOnOff AddTab(engine::GameObject& parent, std::string name, std::int32_t textId, engine::Vector2 position,
               Handler onClickTab) {
    UIOnOff tab = AddOnOffButton(parent, std::move(name), textId, position, {}, {}, kTabSize);
    // The handlers are attached only now because each has to report its own look's object, which
    // does not exist until the button pair has been made. Both looks must be present and carry a
    // Button, since they are used directly. The object pointer is captured by value, so the two
    // handlers do not share it.
    for (const engine::Ref<engine::GameObject>& look : {tab.on, tab.off}) {
        engine::GameObject* object = look.Get();
        object->GetComponent<engine::ui::Button>()->GetOnClick().push_back(
            [onClickTab, object] { onClickTab(object); });
    }
    return tab;
}

// A grade step button, its arrow glyph its caption.
void AddArrow(engine::GameObject& parent, std::string name, const char* arrow, engine::Vector2 position,
              std::function<void()> onClick) {
    engine::ui::Label* label = nullptr;
    // AddButton hands the caption label back through the pointer, so the arrow can be written only
    // after the call.
    engine::ui::Button& button = AddButton(parent, std::move(name), &label, position, {96, 96});
    label->SetText(arrow);
    button.GetOnClick().push_back(std::move(onClick));
}

void BuildCodexRow(engine::GameObject& root) {
    auto& row = root.AddComponent<UIScrollItemCodex>();
    AddRowRoot(root, kCodexRowSize, [&row] { row.OnClickCodex(); });
    row.frameBG = &AddSprite(root, "FrameBG", "frame", kCodexRowSize - engine::Vector2{8, 8});
    row.mCardItem = AddThumbnail(root, {}, 1.3f);
    // With centred boxes the badge reaches 62 + 20 = 82, just inside the background's half size of
    // 86, so it sits in the corner of the row.
    row.selectUI = &AddSprite(root, "Select", "badge", {40, 40}, {62, 62}).GetGameObject();
    row.mDisableMaterial = DisabledMaterial();
}

// The row holds a name, a line of card thumbnails and three looks for the state of its set. Only
// the claim look has a click action; the row root itself is given none.
void BuildCollectionRow(engine::GameObject& root) {
    auto& row = root.AddComponent<UIScrollItemCollection>();
    AddRowRoot(root, kCollectionRowSize);
    AddSprite(root, "RowBG", "frame", kCollectionRowSize - engine::Vector2{8, 8});
    row.mNameText = &AddLabel(root, "Name", {}, {-200, 75});
    for (int j = 0; j < kCollectionIcons; ++j) {
        // The five centres fall at -360, -230, -100, 30 and 160. The state box, 200 wide around
        // 330, begins at 230, so a wider step or a sixth icon would run into it.
        const float x = -360 + 130 * static_cast<float>(j);
        row.mCardItems.emplace_back(AddThumbnail(root, {x, -25}, 1));
    }
    row.mDisableMaterial = DisabledMaterial();
    // The set's state sits in the claim button's place, its words kept clear of the last card and the
    // row's edge.
    const auto stateCaption = [&root](std::string name, std::int32_t textId) -> engine::GameObject& {
        engine::ui::Label& caption = AddCaption(root, std::move(name), textId, kStatePlace);
        UIWindowTemplate::FitInside(caption, kStateBox);
        return caption.GetGameObject();
    };
    engine::GameObject& off = stateCaption("StateOff", CardShopTexts::kNotComplete);
    // Only a claimable set offers the claim.
    engine::GameObject& on =
        AddTextButton(
            root, "StateOn", CardShopTexts::kClaim, kStatePlace, [&row] { row.OnClickReward(); }, kStateBox)
            .GetGameObject();
    engine::GameObject& complete = stateCaption("StateComplete", CardShopTexts::kClaimed);
    // The order is not complete, claimable, claimed, and code that indexes the list depends on it.
    // All three looks share one place and none is hidden here, so they overlap until just one is
    // shown.
    row.mQuestStateBtnList = {&off, &on, &complete};
}

// The window is needed for two things: as the page's link back to its owner, and as the window the
// list view is added to. The list takes the left strip, from -480 to -280, and the card's details
// fill the space to its right.
UIWindowLibrary_Codex& BuildCodexPage(engine::GameObject& page, UIWindowLibrary& window) {
    auto& codex = page.AddComponent<UIWindowLibrary_Codex>();
    codex.mUIWindowLibrary = &window;
    codex.mCodexSlotListView = &UIWindowTemplate::AddListView(window, page, "CodexList", {200, 1300},
                                                              UIScrollItemCodex::kTemplatePath, {-380, -80});
    // Its text column ends inside the frame's right edge.
    codex.mDetail = &AddCardDetail(page, {90, 300}, 1.5f);
    codex.mCostText = &AddLabel(page, "Cost", {}, {-160, 560});
    // Both star sprites use the same size and place, so the lit stars lie exactly over the unlit
    // ones. Move or resize them together.
    codex.starBG = &AddShopSprite(page, "StarBG", "star_off_0", {224, 32}, {0, 620});
    codex.starIcon = &AddShopSprite(page, "StarIcon", "star_on_0", {224, 32}, {0, 620});
    codex.cardValuePanel = &AddSprite(page, "CardValuePanel", "frame", {420, 80}, {250, -60}).GetGameObject();
    AddArrow(page, "Prev", "<", {-40, -250}, [&codex] { codex.OnClickPrev(); });
    AddArrow(page, "Next", ">", {340, -250}, [&codex] { codex.OnClickNext(); });
    codex.getPlaceLabel = &AddLabel(page, "PlaceLabel", {}, {150, -400});
    codex.getPlaceIcon = &AddSprite(page, "PlaceIcon", "badge", {48, 48}, {-60, -400}).GetGameObject();
    AddTextButton(page, "Place", CardShopTexts::kWhereToGet, {150, -520}, [&codex] { codex.OnClickPlace(); },
                  {420, 96});
    return codex;
}

// This page has its own pair of tabs, separate from the window's three; their clicks go to the
// collection component, not to the window.
void BuildCollectionPage(engine::GameObject& page, UIWindowLibrary& window) {
    auto& collection = page.AddComponent<UIWindowLibrary_Collection>();
    const auto onClickTab = [&collection](const engine::GameObject* object) {
        collection.onClickTab(object);
    };
    const std::int32_t captions[] = {CardShopTexts::kUnits, CardShopTexts::kMagic};
    for (int i = 0; i < 2; ++i) {
        const engine::Vector2 position{-170 + 340 * static_cast<float>(i), 560};
        // The two tabs are centred at -170 and 170. With a width of 300 each, that leaves a gap of
        // 40 between them.
        UIOnOff tab = AddTab(page, i == 0 ? "UnitTab" : "MagicTab", captions[i], position, onClickTab);
        // The count hangs under a look, not under the tab as a whole, so each tab needs two
        // labels. Both have to be given the same number, or the count would change when the tab is
        // switched.
        engine::ui::Label& onCount = AddLabel(*tab.on, "Count", {}, {0, -70});
        engine::ui::Label& offCount = AddLabel(*tab.off, "Count", {}, {0, -70});
        (i == 0 ? collection.mUnitCollectionCountText : collection.mMagicCollectionCountText) = &onCount;
        (i == 0 ? collection.mOffUnitCollectionCountText : collection.mOffMagicCollectionCountText) =
            &offCount;
        collection.lTabBtnList.push_back(tab);
    }
    // The list view is added to the window, although its object sits under the page and its
    // pointer is kept by the page's component.
    collection.mCollectionSlotListView = &UIWindowTemplate::AddListView(
        window, page, "CollectionList", {920, 1100}, UIScrollItemCollection::kTemplatePath, {0, -160});
}

void BuildLibrary(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowLibrary>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(CardShopTexts::kLibrary), [&window] { window.OnClickClose(); },
             {1000, 1800});
    const auto onClickTab = [&window](const engine::GameObject* object) { window.onClickTab(object); };
    const std::int32_t captions[] = {CardShopTexts::kUnits, CardShopTexts::kMagic,
                                     CardShopTexts::kCollections};
    const char* names[] = {"UnitTab", "MagicTab", "CollectionTab"};
    // Captions, names and positions are matched by index, and the tabs land at -320, 0 and 320.
    // The order in which they are pushed is the order lTabOpenPageList has to follow.
    for (int i = 0; i < 3; ++i) {
        const engine::Vector2 position{-320 + 320 * static_cast<float>(i), 740};
        window.lTabBtnList.push_back(AddTab(root, names[i], captions[i], position, onClickTab));
    }
    // Both pages sit 60 below the window's centre, so places inside them are relative to that: the
    // codex list at -80 ends up at -140 in the window.
    engine::GameObject& codexPage = AddChild(root, "CodexPage", {0, -60});
    BuildCodexPage(codexPage, window);
    engine::GameObject& collectionPage = AddChild(root, "CollectionPage", {0, -60});
    BuildCollectionPage(collectionPage, window);
    // Runs parallel to lTabBtnList. Units and magic share the codex page, so it appears twice, and
    // switching pages entry by entry needs care: with tab 0 chosen, entry 0 would show the page
    // and entry 1 would hide it again. Compare page objects, not indexes.
    window.lTabOpenPageList = {&codexPage, &codexPage, &collectionPage};
}

}  // namespace

// The two row paths are the ones the pages hand to their list views, so they have to be registered
// before a list creates its rows.
void RegisterLibraryTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(UIScrollItemCodex::kTemplatePath, &BuildCodexRow);
    Resources::RegisterTemplate(UIScrollItemCollection::kTemplatePath, &BuildCollectionRow);
    Resources::RegisterTemplate(UIWindowLibrary::kTemplatePath, &BuildLibrary);
}
