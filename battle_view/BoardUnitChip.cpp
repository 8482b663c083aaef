#include "battle_view/BoardUnitChip.h"

#include "battle/BattleBoardLayout.h"
#include "battle/BattleTables.h"
#include "battle/BoardUnit.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"

namespace {

class ChipView final : public IBoardUnitView {
public:
    explicit ChipView(BoardUnitChip& chip) : mChip(&chip) {}

    void ShowStats(std::int32_t atk, std::int32_t hp) override {
        if (BoardUnitChip* chip = mChip.Get()) {
            chip->ShowStats(atk, hp);
        }
    }
    void SetHighlightingEnabled(bool enabled) override {
        if (BoardUnitChip* chip = mChip.Get()) {
            chip->SetHighlighted(enabled);
        }
    }
    void SetSleepingEnabled(bool enabled) override {
        if (BoardUnitChip* chip = mChip.Get()) {
            chip->SetSleeping(enabled);
        }
    }
    void Hide() override {
        if (BoardUnitChip* chip = mChip.Get()) {
            chip->GetGameObject().SetActive(false);
        }
    }

private:
    engine::Ref<BoardUnitChip> mChip;
};

std::string CardName(const BoardUnit& unit) {
    if (!unit.runtimeCard) {
        return {};
    }
    const auto row = BattleTables::FindCard(unit.runtimeCard->cardIndex);
    return row ? BattleTables::GetText(row->table.name) : std::string();
}

}  // namespace

std::unique_ptr<IBoardUnitView> BoardUnitChip::MakeView() {
    return std::make_unique<ChipView>(*this);
}

void BoardUnitChip::RegisterTemplate(const std::string& chipName) {
    engine::Resources::RegisterTemplate(kTemplateFolder + chipName, [](engine::GameObject& root) {
        root.SetLayer(BoardShapes::kBattleLayer);
        BoardUnitChip& chip = root.AddComponent<BoardUnitChip>();
        root.GetOrAddComponent<BoardUnit>().SetView(chip.MakeView());
    });
}

void BoardUnitChip::Awake() {
    using namespace BattleViewColors;
    engine::GameObject& root = GetGameObject();
    mGlow = &BoardShapes::AddBox(root, "Glow", {}, {kWidth + 16, kHeight + 16}, kPlayable, kUnitOrder);
    mGlow->SetEnabled(false);
    mBody = &BoardShapes::AddBox(root, "Body", {}, {kWidth, kHeight}, kSlot, kUnitOrder + 1);
    mName = &BoardShapes::AddText(root, "Name", {0, 40, 0}, 22, kText, kUnitOrder + 2);
    mAttack = &BoardShapes::AddText(root, "Atk", {-55, -70, 0}, 40, kAttack, kUnitOrder + 2);
    mHitPoints = &BoardShapes::AddText(root, "Hp", {55, -70, 0}, 40, kText, kUnitOrder + 2);
}

void BoardUnitChip::ShowStats(std::int32_t atk, std::int32_t hp) {
    mAttack->SetText(std::to_string(atk));
    mHitPoints->SetText(std::to_string(hp));
    mStatsText = mAttack->GetText() + "/" + mHitPoints->GetText();
}

void BoardUnitChip::SetHighlighted(bool highlighted) {
    mGlow->SetEnabled(highlighted);
}

void BoardUnitChip::SetSleeping(bool sleeping) {
    mSleeping = sleeping;
}

void BoardUnitChip::LateUpdate() {
    PlaceOnSlot();
}

void BoardUnitChip::PlaceOnSlot() {
    const BoardUnit* unit = GetGameObject().GetComponent<BoardUnit>();
    if (!unit || unit->fieldSlotIndex <= 0) {
        return;
    }
    const BattleBoardLayout layout(BattleTables::GetSystemConf().slotMax);
    GetTransform().SetPosition(layout.UnitSlotPosition(unit->isMyteam, unit->fieldSlotIndex));
    const engine::Color team = unit->isMyteam ? BattleViewColors::kLocalTeam : BattleViewColors::kOtherTeam;
    mBody->SetColor(mSleeping ? team * 0.5f + BattleViewColors::kSlot * 0.5f : team);
    if (mName->GetText().empty()) {
        mName->SetText(CardName(*unit));
    }
}
