#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tables/TableEnums.h"

namespace engine::ui {
class Label;
}
class UIStandardItem;

namespace GameCore::Utils {

enum class TimeStringType : int32_t {
    LongTimePattern1 = 0,
    LongTimePattern2 = 1,
    LongTimePattern3 = 2,
    LongTimePattern4 = 3,
};

enum class UICard2dFrameType : int32_t { Disable = 0, Enable = 1 };

// A calendar date and time with no time zone attached; the clock service decides what it means.
using DateTime = std::chrono::system_clock::time_point;

// The screens' shared toolbox: time, date, count, grade, rank and season texts, currency conversion, error
// popups by result code, real-time delayed calls and request signing.
class UIUtils {
public:
    using Callback = std::function<void()>;

    static std::string GetRemainTime(int64_t second, bool oneLine);
    static std::string GetStringTime(int64_t second);
    static std::string GetTimeString(int64_t time, TimeStringType stringType);

    static int32_t DateConvertIntTime(DateTime time);
    // The empty text for a date of 0 or less, and for a number that is no valid yyyyMMdd date.
    static std::string GetStrDateFromIntDate(int32_t date);
    static std::string GetStrDateFromDateTime(DateTime date, TimeStringType stringType);
    static DateTime GetUnixTime(int64_t second);
    static int64_t GetUnixTimestamp(DateTime date);
    static int64_t GetUnixTimestampMilliseconds(DateTime date);

    static std::string GetCountComma(int64_t value);
    static std::string GetCardGradeString(int32_t grade);
    static engine::Color GetCardGradeFrameColor(int32_t grade);
    static engine::Color GetDisible_GradeFrameColor(UICard2dFrameType eType);
    static std::string GetRankExtraString(int32_t rank);
    static std::string GetSeasonName(int32_t textNumber, int32_t season);
    static ItemType GetItemType(int64_t itemIndex);

    static int64_t GetUSDToMetal(float serverUSD);
    static float GetMetalToUSD(int64_t metal);

    // A result code is itself the number of its message text.
    static void ErrPopup(int32_t code, Callback callback = {});
    static void ErrPopup(const std::string& msg, Callback callback = {});

    // Runs the callback after `time` seconds of real time, always in a later frame.
    static void DelayUnScaledTime(float time, Callback callBack);

    // Counts the number a label shows up or down to `end`, one step per frame; the caller starts it on its
    // own behaviour.
    static engine::Routine ScoreText(engine::Ref<engine::ui::Label> label, int64_t end);

    static bool IsLowSpecification();
    // Half the width (x) or height (y) the screen has beyond the 1080 x 1920 portrait layout scaled to fit
    // its other side, in that layout's units.
    static engine::Vector2 GetScreenSizeStretchValue();

    // Builds the object template and answers its T; null when the template or the component is missing.
    template <class T>
    static T* CreateAfterGetComponent(std::string_view resource) {
        engine::GameObject* copy = engine::Instantiate(resource);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // The standard item icon, built from the content bundles under `parent` at its origin; null when the
    // template or its item behaviour is missing.
    static UIStandardItem* CreateItem(engine::Transform* parent);
    // Shows the top bar with those widgets: the shown one takes them, else it opens with them.
    static void CreateTopWidgetUI(const std::vector<int32_t>& switchData);

    static std::string GetHmacSHA256(std::string_view key, std::string_view data);
    static std::string GetURLEncoding(std::string_view encodingString);
};

}  // namespace GameCore::Utils
