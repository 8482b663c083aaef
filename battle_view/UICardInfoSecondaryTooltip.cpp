/*
 * Fills one tooltip entry in one of two ways. With bMain set it draws the text it was given and
 * marks a silenced card; otherwise it looks up tooltipIndex and draws that row's text and icon.
 * Both ways begin by switching the entry on.
 */
#include "battle_view/UICardInfoSecondaryTooltip.h"

#include "battle/RuntimeCard.h"
#include "battle/StatManager.h"
#include "battle_view/CardSpriteBook.h"
#include "battle_view/TemplateParts.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "tables/CardInfoTooltipTable.h"
#include "tables/GameTableManager.h"

namespace {

using TemplateParts::SetShown;

// The alpha is written on every call, so 1 undoes the dimming of an earlier silenced card, while
// the label's red, green and blue stay as they were.
void SetLabel(WorldText* label, std::string text, float alpha) {
    if (label) {
        label->SetText(std::move(text));
        engine::Color color = label->GetColor();
        color.a = alpha;
        label->SetColor(color);
    }
}

}  // namespace

void UICardInfoSecondaryTooltip::Init(const RuntimeCard* sCard, bool bMain, const std::string& mainText,
                                      std::int32_t tooltipIndex) {
    mTooltipIndex = tooltipIndex;
    GetGameObject().SetActive(true);
    engine::GameObject* iconObject = icon ? &icon->GetGameObject() : nullptr;
    if (bMain) {
        // A missing card counts as not silenced.
        const bool silenced = sCard && sCard->GetStatManager().GetStatValue(StatType::Silence) > 0;
        SetLabel(desc.Get(), mainText, silenced ? kSilencedAlpha : 1.0f);
        SetShown(iconObject, false);
        SetShown(icon_silence.Get(), silenced);
        return;
    }
    const auto row = GameTableManager::GetNullableData<CardInfoTooltipTable>(tooltipIndex);
    if (!row) {
        // This takes back the activation above, as there is no text to show.
        GetGameObject().SetActive(false);
        return;
    }
    SetLabel(desc.Get(), GameTableManager::GetText(row->desc), 1.0f);
    const auto sprite = row->img.empty() ? nullptr : CardSpriteBook::Load(row->img);
    if (sprite && icon) {
        icon->SetSprite(sprite);
    }
    SetShown(iconObject, !row->img.empty());
    SetShown(icon_silence.Get(), false);
}
