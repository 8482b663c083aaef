#include "battle_view/BattlePresenter.h"

#include "battle/Player.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/BattleWindows.h"
#include "battle_view/HandZoneView.h"

void BattlePresenter::SetPlayerMana(bool bMyteam, std::int32_t mana, bool bMagicEffect) {
    BattleScreen* screen = mScreen.Get();
    if (BattleSideView* side = screen ? screen->SideView(bMyteam) : nullptr) {
        side->ShowMana(mana, bMagicEffect);
    }
}

void BattlePresenter::DestroyHandCardView(const Duelframe::Player& side, const RuntimeCard& card) {
    BattleScreen* screen = mScreen.Get();
    if (HandZoneView* hand = screen ? screen->HandView(side.isMyteam) : nullptr) {
        hand->RemoveCard(card);
    }
}

void BattlePresenter::OpenStageToast(const std::string& text, bool isMyteam, float startDelay,
                                     float duration) {
    BattleWindows::OpenStageToast(text, isMyteam, startDelay, duration);
}
