#include <string>

#include "engine/core/Animator.h"
#include "screens/lobby/LobbyTemplateParts.h"
#include "screens/lobby/TutorialOverlayTemplate.h"
#include "screens/lobby/UICoinItem.h"
#include "screens/lobby/UIMenuTop.h"
#include "screens/lobby/UIWindowLobby.h"
#include "tables/GameTableManager.h"

namespace {

using namespace UIWindowTemplate;
using namespace LobbyTemplateParts;

// Caption texts of the lobby's controls.
enum LobbyText : int32_t {
    kBattleText = 1030001,
    kDeckText,
    kUpgradeText,
    kLibraryText,
    kDailyQuestText,
    kAchievementText,
    kCardPackText,
    kProfileText,
    kRankingText,
    kReloadTablesText,
    kDiscordText,
    kTwitterText,
    kMediumText,
    kSignOutText,
    kMailText,
    kNoticeText,
    kSettingsText,
    kPotText,
    kMainQuestText,
    kBattleLogText,
};

constexpr engine::Vector2 kTopButtonSize{240, 88};
constexpr engine::Vector2 kBadgeSize{32, 32};
constexpr float kTopBarY = 880;
constexpr int32_t kFirstLobbyTutorial = 1;
constexpr int32_t kFirstLobbyTutorialText = 3400411;
// The sample movie, published under this name too.
constexpr const char* kIntroMovie = "tutorial_intro";

void BuildTopMenu(engine::GameObject& root) {
    engine::GameObject& bar = AddChild(root, "MenuTop", {0, kTopBarY});
    AddSprite(bar, "BG", "top_bar", {1080, 140});
    auto& menu = bar.AddComponent<UIMenuTop>();
    const float x[] = {-390, -130, 130, 390};
    engine::ui::Button& mail = AddTextButton(
        bar, "Mail", kMailText, {x[0], 0}, [&menu] { menu.OnClickMail(); }, kTopButtonSize);
    AddTextButton(
        bar, "Notice", kNoticeText, {x[1], 0}, [&menu] { menu.OnClickNotice(); }, kTopButtonSize);
    AddTextButton(
        bar, "Option", kSettingsText, {x[2], 0}, [&menu] { menu.OnClickOption(); }, kTopButtonSize);
    AddTextButton(
        bar, "Pot", kPotText, {x[3], 0}, [&menu] { menu.OnClickPot(); }, kTopButtonSize);
    engine::ui::AtlasSprite& badge = AddSprite(mail.GetGameObject(), "MailBadge", "badge", kBadgeSize,
                                               {kTopButtonSize.x / 2, kTopButtonSize.y / 2});
    badge.SetDepth(4);
    menu.SetParts(&badge.GetGameObject(), &AddLabel(root, "WorldPotAmount", "0", {300, kTopBarY - 110}));
}

void BuildCoin(engine::GameObject& root) {
    engine::GameObject& coin = AddChild(root, "Coin", {-300, kTopBarY - 110});
    AddSprite(coin, "Icon", "coin", {48, 48}, {-90, 0});
    coin.AddComponent<UICoinItem>().SetGoldText(&AddLabel(coin, "Gold", "0"));
}

// A feature button with an open face and a closed one; a press on the closed face says it is closed.
UIOnOff AddFeature(engine::GameObject& parent, const char* name, int32_t textId, engine::Vector2 position,
                   UIWindowLobby& window, void (UIWindowLobby::*onClick)()) {
    return AddChoice(parent, name, textId, position, [&window, onClick](const engine::GameObject& face) {
        if (face.GetName() == "On") {
            (window.*onClick)();
        } else {
            window.OnClickCloseMessage();
        }
    });
}

}  // namespace

void BuildLobbyWindow(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowLobby>(root, SortingLayerType::Default);
    AddSprite(root, "Frame", "lobby_frame", {1080, 1920});
    BuildTopMenu(root);
    BuildCoin(root);

    UIWindowLobby::Parts parts;
    parts.mUserNameText = &AddLabel(root, "UserName", {}, {-200, 660});
    parts.mTierIcon = &AddSprite(root, "TierIcon", "tier_bronze", {96, 96}, {150, 660});
    parts.mTierPointText = &AddLabel(root, "TierPoint", {}, {300, 660});
    parts.seasonNumberText = &AddLabel(root, "SeasonNumber", {}, {0, 550});
    parts.seasonExpireTimeText = &AddLabel(root, "SeasonExpireTime", {}, {0, 480});

    engine::GameObject& quest = AddChild(root, "MainQuest", {0, 380});
    AddLabel(quest, "Caption", GameTableManager::GetText(kMainQuestText), {-120, 0});
    parts.daliyMainQuestCompletOnOff.on =
        &AddSprite(quest, "Done", "quest_done", {48, 48}, {120, 0}).GetGameObject();
    engine::GameObject& progress = AddChild(quest, "Progress", {140, 0});
    parts.mMainQuestCountText = &AddLabel(progress, "Count");
    parts.daliyMainQuestCompletOnOff.off = &progress;

    engine::GameObject& menu = AddChild(root, "Menu");
    parts.mMenuAni = &menu.AddComponent<engine::Animator>();
    // Three columns of feature buttons.
    const auto at = [](int index) {
        return engine::Vector2{static_cast<float>(index % 3 - 1) * 340,
                               200 - static_cast<float>(index / 3) * 160};
    };
    AddTextButton(menu, "Battle", kBattleText, at(0), [&window] { window.OnClickStart(); });
    AddTextButton(menu, "Deck", kDeckText, at(1), [&window] { window.OnClickCardDeck(); });
    AddTextButton(menu, "Upgrade", kUpgradeText, at(2), [&window] { window.OnClickUpgradeCard(); });
    AddTextButton(menu, "Library", kLibraryText, at(3), [&window] { window.OnClickLibrary(); });
    parts.daliyQuestBtn =
        AddFeature(menu, "DailyQuest", kDailyQuestText, at(4), window, &UIWindowLobby::OnClickDailyQuest);
    parts.achievementBtn =
        AddFeature(menu, "Achievement", kAchievementText, at(5), window, &UIWindowLobby::OnClickAchievement);
    AddTextButton(menu, "CardPack", kCardPackText, at(6), [&window] { window.OnClickBuyCardPack(); });
    AddTextButton(menu, "Profile", kProfileText, at(7), [&window] { window.OnClickProfile(); });
    parts.rankingBtn = AddFeature(menu, "Ranking", kRankingText, at(8), window, &UIWindowLobby::OnClickRank);
    // The battle log opens from the profile; its mark under the profile button says whether it is open.
    // In a smaller hand than the button's caption, clear of the button's lower edge.
    engine::GameObject& battleLog = AddChild(menu, "BattleLog", at(7) + engine::Vector2{0, -80});
    engine::ui::Label& battleLogMark = AddLabel(battleLog, "On", GameTableManager::GetText(kBattleLogText));
    battleLogMark.SetFontSize(30);
    parts.battleLogBtn.on = &battleLogMark.GetGameObject();
    parts.battleLogBtn.off = &AddChild(battleLog, "Off");
    for (const UIOnOff* faces : {&parts.daliyQuestBtn, &parts.achievementBtn}) {
        engine::GameObject& button = *faces->on.Get();
        AddSprite(button, "Badge", "badge", kBadgeSize, {kButtonSize.x / 2, kButtonSize.y / 2})
            .GetGameObject()
            .SetActive(false);
    }
    parts.dailyQuestBadge = &parts.daliyQuestBtn.on->GetTransform().Find("Badge")->GetGameObject();
    parts.achievementQuestBadge = &parts.achievementBtn.on->GetTransform().Find("Badge")->GetGameObject();

    const engine::Vector2 linkSize{300, 88};
    AddTextButton(
        root, "Discord", kDiscordText, {-340, -500}, [&window] { window.OnClickDiscode(); }, linkSize);
    AddTextButton(
        root, "Twitter", kTwitterText, {0, -500}, [&window] { window.OnClickTwitter(); }, linkSize);
    AddTextButton(
        root, "Medium", kMediumText, {340, -500}, [&window] { window.OnClickMedium(); }, linkSize);
    parts.TempReloadCSVBtn = &AddTextButton(root, "ReloadCSV", kReloadTablesText, {-260, -700}, [&window] {
                                  window.OnClickReloadCSV();
                              }).GetGameObject();
    AddTextButton(root, "SignOut", kSignOutText, {260, -700}, [&window] { window.OnChangeLoginScene(); });
    // A new player's first lobby: the intro film and a pointer at Battle.
    TutorialOverlayTemplate::AddMovieOverlay(root, kFirstLobbyTutorial, kFirstLobbyTutorialText,
                                             {{0, -120}, at(0) + engine::Vector2{0, 70}}, kIntroMovie);
    window.SetParts(std::move(parts));
}
