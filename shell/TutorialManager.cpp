/*
 * Keeps two lists of tutorial ids: completed ones, stored per user in the preferences and reported
 * through the host, and those marked during a battle, which are cleared for the next one.
 * AddCompleteTutorial raises the event, sends the request and saves. GetTutorialBeData picks the
 * stage step that fits a card, using the battle list, round, type and target.
 */
#include "shell/TutorialManager.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "battle/Modifier.h"
#include "battle/RuntimeCard.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/LocalPrefs.h"
#include "foundation/StringExtensions.h"
#include "net/WebManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIEvent.h"

namespace {

using GameCore::Utils::LocalPrefs;

constexpr char kSeparator = ',';

// cndTarget values that name a side rather than a card index.
constexpr int32_t kTargetOwnSide = 1;
constexpr int32_t kTargetOpponentSide = 2;

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A condition value below 1 means the step does not ask for it.
bool MatchesIfAsked(int32_t condition, int32_t actual) {
    // So 0 accepts round 5, while 3 accepts only round 3.
    return condition < 1 || condition == actual;
}

std::string Join(const std::vector<int32_t>& ids) {
    std::string text;
    for (const int32_t id : ids) {
        if (!text.empty())
            text += kSeparator;
        text += std::to_string(id);
    }
    return text;
}

// The ids above 0, in order; empty and unreadable pieces read as no tutorial.
std::vector<int32_t> SplitIds(std::string_view text) {
    std::vector<int32_t> ids;
    while (true) {
        // For "3,,x,7" the pieces are 3, empty, x and 7, which gives 3 and 7. The last piece has
        // no comma, and substr up to npos then takes all that is left.
        const size_t comma = text.find(kSeparator);
        const int32_t id = GameCore::Utils::StringExtensions::ToInt(text.substr(0, comma));
        if (id > 0)
            ids.push_back(id);
        if (comma == std::string_view::npos)
            return ids;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

void TutorialProgressHost::RaiseEventTutorial() {
    UIEvent::Invoke<EventTutorial>();
}

void TutorialProgressHost::RequestTutorialComplete(const std::vector<int32_t>& tutorials) {
    if (WebManager::IsInstance()) {
        if (WebManager* web = WebManager::Instance())
            web->RequestTutorialComplete(tutorials, nullptr);
    }
}

TutorialManager::TutorialManager() : mHost(std::make_unique<TutorialProgressHost>()) {}

void TutorialManager::SetHost(std::unique_ptr<TutorialProgressHost> host) {
    // A null host brings back the default one, so mHost can be called without a check.
    mHost = host ? std::move(host) : std::make_unique<TutorialProgressHost>();
}

void TutorialManager::SetCompleteData(const std::vector<int32_t>* indexArray) {
    // Null leaves the list alone, while an empty array clears it. The given ids replace what was
    // there and are neither reported nor saved here.
    if (indexArray)
        mCompletList = *indexArray;
}

void TutorialManager::LoadLocalTutorialCompleteData() {
    const std::vector<int32_t> stored = SplitIds(LocalPrefs::GetStore().GetString(DeviceKey(), ""));
    // This goes through the normal add, so stored ids not yet in memory are reported again; ids
    // that SetCompleteData has already supplied are skipped.
    if (!stored.empty())
        AddCompleteTutorial(stored);
}

void TutorialManager::AddCompleteTutorial(const std::vector<int32_t>& completeTutorials) {
    std::vector<int32_t> added;
    for (const int32_t id : completeTutorials) {
        // 0 is no tutorial: there is nothing to report or remember.
        if (!IsCompleteStep(id)) {
            // Adding at once makes a repeat in the same call count as known: 5 and 5 are reported
            // once.
            mCompletList.push_back(id);
            added.push_back(id);
        }
    }
    if (added.empty())
        return;
    mHost->RaiseEventTutorial();
    mHost->RequestTutorialComplete(added);
    // Writes the whole list, not just the new ids, because the stored text is replaced.
    SaveLocalTutorialCompleteData();
}

bool TutorialManager::IsCompleteStep(int32_t index) const {
    return index == 0 || Contains(mCompletList, index);
}

void TutorialManager::AddBeCompleteTutorial(int32_t completeTutorial) {
    if (!Contains(mBeCompletList, completeTutorial))
        mBeCompletList.push_back(completeTutorial);
}

bool TutorialManager::IsBeCompleteStep(int32_t index) const {
    return index == 0 || Contains(mBeCompletList, index);
}

void TutorialManager::InitializeBeCompleteData() {
    // StageScene calls this before the driver's OnEnterScene, so marks from one battle do not hold
    // back steps in the next.
    mBeCompletList.clear();
    mLockPassTurn = false;
}

std::optional<TutorialBETable> TutorialManager::GetTutorialBeData(bool bTeam, int32_t stageIndex,
                                                                  int32_t currentRound, int32_t cndType,
                                                                  const RuntimeCard& runtimeCard) const {
    const GameTableManager& tables = GameTableManager::Instance();
    const CardWappingTable* card = tables.CardWappingTables().Find(runtimeCard.cardIndex);
    const TutorialStepIndex::StepMap* steps = tables.GetTutorialBEStageData(stageIndex);
    if (!card || !steps)
        return std::nullopt;
    const bool isSideCard = card->table.type == CardType::player;
    // The first step in map order that passes wins, so key order matters when several fit.
    for (const auto& [key, step] : *steps) {
        if (step.cndCheck == 1 && !IsBeCompleteStep(step.index) &&
            MatchesIfAsked(step.cndRound, currentRound) && MatchesIfAsked(step.cndType, cndType) &&
            PassesTarget(step, bTeam, isSideCard, runtimeCard))
            return step;
    }
    return std::nullopt;
}

bool TutorialManager::PassesTarget(const TutorialBETable& step, bool bTeam, bool isSideCard,
                                   const RuntimeCard& runtimeCard) {
    // With no target the effect decides: none passes any card, otherwise the card needs that buff
    // with a value of at least 1.
    if (step.cndTarget < 1) {
        if (step.cndEffect < 1)
            return true;
        const Duelframe::Modifier* buff = runtimeCard.GetStatManager().FindBuff(step.cndEffect);
        return buff && buff->value >= 1;
    }
    // Once a target is set, cndEffect is not looked at. Targets 1 and 2 need a player-type card on
    // the matching side; 57, say, needs the card with index 57, on either side.
    switch (step.cndTarget) {
        case kTargetOwnSide:
            return bTeam && isSideCard;
        case kTargetOpponentSide:
            return !bTeam && isSideCard;
        default:
            return runtimeCard.cardIndex == step.cndTarget;
    }
}

std::string TutorialManager::DeviceKey() const {
    // Built from the current user's key on each call, so a switch of account also switches the
    // stored list.
    return GameCore::Utils::PrefsKey::TutorialCompleteList(UserManager::Instance().GetUserKey());
}

void TutorialManager::SaveLocalTutorialCompleteData() const {
    LocalPrefs::GetStore().SetString(DeviceKey(), Join(mCompletList));
}
