/*
 * Forwards the UI framework's questions and commands to the game's managers, looking them up on
 * each call and keeping no pointer. Where a manager is checked and found missing, a command does
 * nothing and a question gets a neutral default, so windows can ask outside a battle too. The
 * language service is used by reference, without such a check.
 */
#include "shell/ShellUIHost.h"

#include "battle/BattleStageManager.h"
#include "net/WebManager.h"
#include "services/MoviePlayerManager.h"
#include "services/LocailManager.h"
#include "services/SoundManager.h"
#include "services/TimeManager.h"
#include "shell/GameAccountManager.h"
#include "shell/GameSceneManager.h"
#include "shell/GameSceneType.h"

void ShellUIHost::PlaySound(int32_t soundId) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(soundId, false);
}

float ShellUIHost::GetTimeScale() const {
    // IsInstance is asked first, so Instance is called only when the manager exists; without one,
    // time runs at factor 1.
    const TimeManager* time = TimeManager::IsInstance() ? TimeManager::Instance() : nullptr;
    return time ? time->GetGameTimeScale() : 1;
}

bool ShellUIHost::IsStageScene() const {
    const GameSceneManager* root = GameSceneManager::FindRoot();
    return root && root->GetCurSceneType() == GameSceneType::StageScene;
}

void ShellUIHost::OnStageBackKey() {
    // Unlike IsStageScene, this looks at the battle driver and not at the scene, so the key does
    // nothing until the driver exists.
    if (!BattleStageManager::IsInstance())
        return;
    if (BattleStageManager* battle = BattleStageManager::Instance())
        battle->OnBackKeyExcute();
}

bool ShellUIHost::IsLobbyRequestQueued() const {
    const WebManager* web = WebManager::IsInstance() ? WebManager::Instance() : nullptr;
    return web && web->IsExistReqQueue();
}

bool ShellUIHost::IsConnectInternet() const {
    const WebManager* web = WebManager::IsInstance() ? WebManager::Instance() : nullptr;
    // Having no network client counts as connected, so its absence alone does not look like a lost
    // connection.
    return !web || web->IsConnectInternet();
}

bool ShellUIHost::IsMoviePlaying() const {
    return MoviePlayerManager::IsInstance() && MoviePlayerManager::Instance() &&
           MoviePlayerManager::Instance()->IsPlaying();
}

void ShellUIHost::StopMovie() {
    if (MoviePlayerManager::IsInstance() && MoviePlayerManager::Instance())
        MoviePlayerManager::Instance()->OnClickStopMovie();
}

void ShellUIHost::QuitGame() {
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->QuitGame();
}

bool ShellUIHost::IsSignedIn() const {
    return GameAccountManager::IsLogging();
}

engine::SystemLanguage ShellUIHost::GetCurrentLanguage() const {
    return LocailManager::Instance().GetCurrentLanguage();
}

std::optional<LanguageFont> ShellUIHost::GetLanguageFont(LanguageFontKind kind) const {
    const LocailManager& language = LocailManager::Instance();
    // A kind other than Title or Description gets the number font.
    const std::optional<LocailFont>& font = kind == LanguageFontKind::Title ? language.GetTitleFont()
                                            : kind == LanguageFontKind::Description
                                                ? language.GetDecriptionFont()
                                                : language.GetNumberFont();
    // An unset font is passed on as nullopt, which leaves any fallback to the caller.
    if (!font)
        return std::nullopt;
    return LanguageFont{font->name, font->size};
}
