/*
 * Catches the feedback that the stat rules send out, keeping it in two lists in order of arrival.
 * Construction installs the recorder and destruction puts the previous receiver back, so nested
 * recorders must end in the reverse order of their making.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/IBattleFeedback.h"
#include "battle/RuntimeCard.h"

// Records the floating texts and quest counts of the stat rules while installed.
class RecordingFeedback final : public IBattleFeedback {
public:
    struct Text {
        UIFXAnimationType type;
        std::string text;
        // Points at the card the rule passed in and does not keep it alive; read it only while the
        // card still exists.
        const RuntimeCard* card;
    };
    struct Quest {
        QuestSubType type;
        std::int64_t value1;
        std::int64_t amount;
    };

    RecordingFeedback() : mPrevious(Install(this)) {}
    ~RecordingFeedback() override { Install(mPrevious); }
    // A copy would put the previous receiver back a second time when it is destroyed.
    RecordingFeedback(const RecordingFeedback&) = delete;
    RecordingFeedback& operator=(const RecordingFeedback&) = delete;

    void ShowStageTextEffect(UIFXAnimationType type, const std::string& text,
                             const RuntimeCard& card) override {
        texts.push_back({type, text, &card});
    }
    void UpdateQuestCompleteCountData(QuestSubType type, std::int64_t value1, std::int64_t,
                                      std::int64_t amount) override {
        quests.push_back({type, value1, amount});
    }

    std::vector<Text> texts;
    std::vector<Quest> quests;

private:
    IBattleFeedback* mPrevious;
};
