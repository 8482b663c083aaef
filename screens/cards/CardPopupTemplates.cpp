/*
 * Builds the object trees of the card popup, the deck popup and the deck popup's slot. Each
 * builder adds its window or slot component first, then creates the parts and stores pointers to
 * them in that component's fields, through which its code reaches them. RegisterCardPopupTemplates
 * ties each builder to its template path. Captions are looked up while a builder runs, so the text
 * table must be loaded by then.
 */
#include <string>

#include "battle_view/UICardDetailInfo.h"
#include "battle_view/UICardIcons.h"
#include "engine/core/Resources.h"
#include "screens/cards/CardShopTemplateParts.h"
#include "screens/cards/CardShopTemplates.h"
#include "screens/cards/CardShopTexts.h"
#include "screens/cards/UIScrollItemDeckInfoPopupSlot.h"
#include "screens/cards/UIWindowCardInfoPopup.h"
#include "screens/cards/UIWindowDeckInfoPopup.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;
using namespace CardShopTemplateParts;

constexpr engine::Vector2 kPopupSize{1000, 1500};
// The detail panel is laid out at board sizes; a popup shows it this much larger.
constexpr float kDetailScale = 2.0f;
constexpr engine::Vector2 kSlotSize{172, 172};
constexpr float kSlotThumbnailScale = 0.85f;
constexpr int kSlotFontSize = 26;

void BuildCardInfoPopup(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowCardInfoPopup>(root, SortingLayerType::Top);
    // The click callbacks hold the window by reference; this works because the window component
    // sits on the same root that carries the buttons.
    AddFrame(
        root, GameTableManager::GetText(CardShopTexts::kCard), [&window] { window.OnClickClose(); },
        kPopupSize);
    window.mDetail = &AddCardDetail(root, {60, 100}, kDetailScale);
    // Both looks get a callback: the usable one starts composing, the greyed one calls
    // OnClickCloseMessage.
    window.composeOnOffBtn = AddOnOffButton(
        root, "Compose", CardShopTexts::kCompose, {-220, -600}, [&window] { window.OnClickCompose(); },
        [&window] { window.OnClickCloseMessage(); });
    window.recycleOnOffBtn = AddOnOffButton(
        root, "Recycle", CardShopTexts::kRecycle, {220, -600}, [&window] { window.OnClickRecycle(); },
        [&window] { window.OnClickCloseMessage(); });
    // The panel and the NFT badge are kept as whole objects rather than sprites, so the window can
    // switch them on and off with all they hold.
    window.cardValuePanel =
        &AddSprite(root, "CardValuePanel", "frame", {360, 90}, {240, -300}).GetGameObject();
    window.mNFT = &AddSprite(root, "NFT", "badge", {64, 64}, {-420, 600}).GetGameObject();
}

// A slot's small figures, clear of its thumbnail.
engine::ui::Label& AddSlotLabel(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    engine::ui::Label& label = AddLabel(parent, std::move(name), {}, position);
    label.SetFontSize(kSlotFontSize);
    return label;
}

void BuildDeckInfoSlot(engine::GameObject& root) {
    auto& slot = root.AddComponent<UIScrollItemDeckInfoPopupSlot>();
    // The root's touch box has the full slot size, so a touch anywhere on the slot runs
    // OnClickSlot.
    AddRowRoot(root, kSlotSize, [&slot] { slot.OnClickSlot(); });
    slot.frameBG = &AddSprite(root, "FrameBG", "frame", {164, 164});
    // AddThumbnail returns null when the view cannot be made, so mCardItem may be null in a
    // finished slot.
    slot.mCardItem = AddThumbnail(root, {0, 14}, kSlotThumbnailScale);
    // With centred sprites the mark ends flush with the frame's corner: 66 plus half of 32 is 82,
    // half of the frame's 164.
    slot.selectUI = &AddSprite(root, "Select", "badge", {32, 32}, {66, 66}).GetGameObject();
    slot.manaCostText = &AddSlotLabel(root, "Cost", {-66, 66});
    // Attack and HP hang under one child, so hiding unitStatPanel hides both figures while the
    // cost stays.
    engine::GameObject& stats = AddChild(root, "UnitStat", {0, -64});
    slot.unitStatPanel = &stats;
    slot.atkText = &AddSlotLabel(stats, "Atk", {-45, 0});
    slot.hpText = &AddSlotLabel(stats, "Hp", {45, 0});
}

void BuildDeckInfoPopup(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowDeckInfoPopup>(root, SortingLayerType::Top);
    AddFrame(
        root, GameTableManager::GetText(CardShopTexts::kDeck), [&window] { window.OnClickClose(); },
        kPopupSize);
    window.mNameText = &AddLabel(root, "Name", {}, {0, 560});
    window.tierIcon = &AddSprite(root, "TierIcon", "badge", {64, 64}, {-300, 560});
    // Drawn at 1.6 instead of kDetailScale, since this popup shares its height with the slot list
    // below.
    window.mDetail = &AddCardDetail(root, {0, 250}, 1.6f);
    // The list finds its row by this path, so it must be the one under which BuildDeckInfoSlot is
    // registered.
    window.mCardSlotListView = &UIWindowTemplate::AddListView(
        window, root, "SlotList", {900, 560}, UIScrollItemDeckInfoPopupSlot::kTemplatePath, {0, -380});
}

}  // namespace

void RegisterCardPopupTemplates() {
    using engine::Resources;
    // Only the builders' addresses are handed over here.
    Resources::RegisterTemplate(UIWindowCardInfoPopup::kTemplatePath, &BuildCardInfoPopup);
    Resources::RegisterTemplate(UIWindowDeckInfoPopup::kTemplatePath, &BuildDeckInfoPopup);
    Resources::RegisterTemplate(UIScrollItemDeckInfoPopupSlot::kTemplatePath, &BuildDeckInfoSlot);
}
