#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "tables/TutorialBETable.h"

class RuntimeCard;

// What the tutorial progress reaches out to: the UI-wide tutorial event and the server's record of the
// completed tutorials. This base raises the event on the UI event hub and reports through the server client
// when one is running.
class TutorialProgressHost {
public:
    virtual ~TutorialProgressHost() = default;

    virtual void RaiseEventTutorial();
    // Fire and forget: a failed report never undoes the completion on the device.
    virtual void RequestTutorialComplete(const std::vector<int32_t>& tutorials);
};

// Which tutorials the player has completed, which battle-tutorial steps this battle has shown, and whether
// a step holds the pass-turn button. The server's list arrives at login; the device keeps a per-player list
// too, and ids the server did not know are reported to it. The id 0 means no tutorial and always counts as
// completed. Main thread only.
class TutorialManager final : public GameCore::Pattern::Singleton<TutorialManager> {
public:
    TutorialManager();

    void SetHost(std::unique_ptr<TutorialProgressHost> host);

    // The server's list replaces the known one; none changes nothing.
    void SetCompleteData(const std::vector<int32_t>* indexArray);
    // Merges the device's list for the signed-in player; unreadable pieces are dropped.
    void LoadLocalTutorialCompleteData();
    // Ids not yet known are appended, reported to the server and saved on the device, with one event.
    void AddCompleteTutorial(const std::vector<int32_t>& completeTutorials);
    bool IsCompleteStep(int32_t index) const;
    const std::vector<int32_t>& GetCompletList() const { return mCompletList; }

    // --- the battle being played ---
    void AddBeCompleteTutorial(int32_t completeTutorial);
    bool IsBeCompleteStep(int32_t index) const;
    // Forgets the steps shown and frees the pass-turn button; for a new battle.
    void InitializeBeCompleteData();
    void SetPassBtnLock(bool bLock) { mLockPassTurn = bLock; }
    // The first step of the stage not shown yet whose conditions hold now for the card; bTeam tells
    // whether the card is on the local player's side.
    std::optional<TutorialBETable> GetTutorialBeData(bool bTeam, int32_t stageIndex, int32_t currentRound,
                                                     int32_t cndType, const RuntimeCard& runtimeCard) const;

    // While true the battle screen ignores the pass-turn button.
    bool mLockPassTurn = false;

private:
    std::string DeviceKey() const;
    void SaveLocalTutorialCompleteData() const;
    static bool PassesTarget(const TutorialBETable& step, bool bTeam, bool isSideCard,
                             const RuntimeCard& runtimeCard);

    std::vector<int32_t> mCompletList;
    std::vector<int32_t> mBeCompletList;
    std::unique_ptr<TutorialProgressHost> mHost;
};
