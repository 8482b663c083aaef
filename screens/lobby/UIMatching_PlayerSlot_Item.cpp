/*
 * Fills the matching window's player slot from the user's record: the tier is looked up first, and
 * the commander art, icon and tier name all follow from it. SetParts has to come before Init,
 * which draws straight into the stored parts and keeps no copy of the record.
 */
#include "screens/lobby/UIMatching_PlayerSlot_Item.h"

#include <string>

#include "battle_view/CardArtDrawing.h"
#include "screens/cards/CardViewTemplates.h"
#include "screens/cards/LabelParts.h"
#include "screens/cards/TableConfigurations.h"
#include "tables/GameTableManager.h"

void UIMatching_PlayerSlot_Item::SetParts(const Parts& parts) {
    userNameText = parts.userName;
    tierIcon = parts.tierIcon;
    tierText = parts.tier;
    arenaPointText = parts.arenaPoint;
    contentsPanel = parts.contentsPanel;
}

void UIMatching_PlayerSlot_Item::Init(const GameUserInfo& info) {
    // With a threshold of 10 games, a player with 9 played gets the tier of 0 points and one with
    // 10 gets the tier of their own points.
    const bool placement = info.totalplaycount < ContentsConfiguration().seasonStartGames;
    const std::optional<TierTable> tier =
        GameTableManager::IsInstance()
            ? GameTableManager::Instance().GetCurrentTierTableByPoint(placement ? 0 : info.arenaPoint)
            : std::nullopt;
    // Without tables or a matching tier the slot keeps what it showed before, name included. Past
    // this point the table manager is known to exist, which the calls below rely on.
    if (!tier) {
        return;
    }
    // A tier whose card has no row loses just the art; the texts and icon are still set.
    if (const CardWappingTable* commander = GameTableManager::Instance().GetCardWappingTable(tier->cardId)) {
        CardViewTemplates::Ensure();
        CardArtDrawing::ReplaceUnder(contentsPanel.Get(), CardArtDrawing::Contests(commander->table.img),
                                     true);
    }
    LabelParts::SetText(userNameText, info.nick);
    if (engine::ui::AtlasSprite* icon = tierIcon.Get()) {
        icon->SetSpriteName(tier->icon);
    }
    LabelParts::SetText(tierText, GameTableManager::GetText(tier->name));
    LabelParts::SetText(arenaPointText, std::to_string(info.arenaPoint));
}

std::string UIMatching_PlayerSlot_Item::GetTierText() const {
    return LabelParts::GetText(tierText);
}

std::string UIMatching_PlayerSlot_Item::GetArenaPointText() const {
    return LabelParts::GetText(arenaPointText);
}
