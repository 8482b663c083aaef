/*
 * Turns raw numbers, dates and result codes into the texts, colours and popups the screens show.
 * Worded texts are looked up in the game tables by text id, while purely numeric patterns are
 * formatted in place. The class keeps no state of its own: rates, season names and messages are
 * read from the tables at each call. An error code is resolved to its message and then takes the
 * same path as a plain message. The two coroutines outlive the call that starts them, so they own
 * their arguments and check the label before each use.
 */
#include "shell/UIUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/codec/Base64.h"
#include "engine/codec/HmacSha256.h"
#include "engine/codec/UrlEncode.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjectExtensions.h"
#include "foundation/StringExtensions.h"
#include "foundation/Text.h"
#include "net/ResponseError.h"
#include "net/SocketEvent.h"
#include "net/WebManager.h"
#include "services/EffectManager.h"
#include "services/ResourcesManager.h"
#include "shell/GameAccountManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRatioScreenStretch.h"
#include "ui/UIStandardItem.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowTopWidget.h"

namespace GameCore::Utils {

namespace {

constexpr int32_t kRemainDaysOneLine = 1001000;
constexpr int32_t kRemainHoursOneLine = 1001001;
constexpr int32_t kRemainMinutesOneLine = 1001002;
constexpr int32_t kRemainUnderMinuteOneLine = 1001003;
constexpr int32_t kRemainDays = 1001035;
constexpr int32_t kRemainHours = 1001036;
constexpr int32_t kRemainMinutes = 1001037;
constexpr int32_t kRemainUnderMinute = 1001038;
constexpr int32_t kDurationMinutes = 1018518;
constexpr int32_t kDurationHoursMinutes = 1018519;
constexpr int32_t kDurationDaysHoursMinutes = 1018520;
constexpr int32_t kClockDaysHoursMinutesSeconds = 1024010;
// The last digit of the rank is added to this base, so 1, 2 and 3 give ids 1020020 to 1020022; the
// id after those serves the other ranks.
constexpr int32_t kRankSuffixBase = 1020019;
constexpr int32_t kRankSuffixOther = 1020023;
// A season's place in its cycle, 1 to 12, is added to this, giving ids 1025101 to 1025112.
constexpr int32_t kSeasonNameBase = 1025100;

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

std::string GetText(int32_t textId) {
    return GameTableManager::GetText(textId);
}

// Text::Format shows a malformed format from data as it stands, with a log line, instead of failing.
template <typename... Args>
std::string FormatText(int32_t textId, const Args&... args) {
    return Text::Format(GetText(textId), args...);
}

// The whole units of `second` the way the screens have always counted them: in 32-bit float.
int32_t FloorUnits(float second, float unit) {
    // A 32-bit float holds whole numbers exactly only up to 16777216, about 194 days in seconds.
    // Beyond that the input is already rounded, so a value next to a unit boundary may land on the
    // other side of it.
    return static_cast<int32_t>(std::floor(second / unit));
}

std::chrono::year_month_day CalendarDate(DateTime time) {
    // Floor rounds towards the past, so a time before 1970 also falls on its own calendar day,
    // where a truncating cast would give the day after.
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

engine::Color Opaque(int r, int g, int b) {
    return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// The battle configuration arrives with the tables bundle; before that there is no rate.
float ExchangeRate() {
    const auto& system = GameTableManager::Instance().SystemConf();
    // The zero reaches both conversions: GetUSDToMetal then answers 0, and GetMetalToUSD has to
    // guard its division.
    return system ? static_cast<float>(system->exchangeRateCBT) : 0.0f;
}

// Both parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle by the time the wait ends.
engine::Routine WaitRealtimeThenCall(float time, UIUtils::Callback callBack) {
    co_await engine::WaitForSecondsRealtime{time};
    if (callBack)
        callBack();
}

}  // namespace

std::string UIUtils::GetRemainTime(int64_t second, bool oneLine) {
    const float seconds = static_cast<float>(second);
    // The limits are exclusive and days start only after two full ones: 172800 seconds read as 48
    // hours, 172801 as 2 days. In the same way 3600 reads as 60 minutes, and 60 or less, negative
    // values included, gets the under-a-minute text.
    if (second > 2 * kSecondsPerDay) {
        return FormatText(oneLine ? kRemainDaysOneLine : kRemainDays, FloorUnits(seconds, kSecondsPerDay));
    }
    if (second > kSecondsPerHour) {
        return FormatText(oneLine ? kRemainHoursOneLine : kRemainHours, FloorUnits(seconds, kSecondsPerHour));
    }
    if (second > kSecondsPerMinute) {
        return FormatText(oneLine ? kRemainMinutesOneLine : kRemainMinutes,
                          FloorUnits(seconds, kSecondsPerMinute));
    }
    return GetText(oneLine ? kRemainUnderMinuteOneLine : kRemainUnderMinute);
}

std::string UIUtils::GetStringTime(int64_t second) {
    float rest = static_cast<float>(second);
    // Each larger unit is taken out before the next is counted: 90061 gives 1 day and leaves 3661,
    // then 1 hour and leaves 61, then 1 minute. Exactly 86400 is not above the limit and reads as
    // 24 hours 0 minutes.
    if (second > kSecondsPerDay) {
        const int32_t days = FloorUnits(rest, kSecondsPerDay);
        rest -= static_cast<float>(days) * kSecondsPerDay;
        const int32_t hours = FloorUnits(rest, kSecondsPerHour);
        rest -= static_cast<float>(hours) * kSecondsPerHour;
        return FormatText(kDurationDaysHoursMinutes, days, hours, FloorUnits(rest, kSecondsPerMinute));
    }
    if (second > kSecondsPerHour) {
        const int32_t hours = FloorUnits(rest, kSecondsPerHour);
        rest -= static_cast<float>(hours) * kSecondsPerHour;
        return FormatText(kDurationHoursMinutes, hours, FloorUnits(rest, kSecondsPerMinute));
    }
    // Under a minute still reads as one minute.
    const float minutes = rest / kSecondsPerMinute;
    // Rounds up only to the first minute and down after it: 30 and 60 both show 1, 119 shows 1,
    // 120 shows 2. Zero stays 0.
    const int32_t shown =
        static_cast<int32_t>(second <= kSecondsPerMinute ? std::ceil(minutes) : std::floor(minutes));
    return FormatText(kDurationMinutes, shown);
}

std::string UIUtils::GetTimeString(int64_t time, TimeStringType stringType) {
    const int64_t seconds = time % kSecondsPerMinute;
    // The leading unit of a pattern is not wrapped, while the smaller ones are. For 3725 seconds
    // the second pattern gives 62:05 and the third 01:02:05; the first shows just the seconds
    // within the minute, 05.
    switch (stringType) {
        case TimeStringType::LongTimePattern1:
            return Text::Format("{0:d2}", seconds);
        case TimeStringType::LongTimePattern2:
            return Text::Format("{0:d2}:{1:d2}", time / kSecondsPerMinute, seconds);
        case TimeStringType::LongTimePattern3:
            return Text::Format("{0:d2}:{1:d2}:{2:d2}", time / kSecondsPerHour,
                                time % kSecondsPerHour / kSecondsPerMinute, seconds);
        case TimeStringType::LongTimePattern4:
            return FormatText(kClockDaysHoursMinutesSeconds, time / kSecondsPerDay,
                              time % kSecondsPerDay / kSecondsPerHour,
                              time % kSecondsPerHour / kSecondsPerMinute, seconds);
    }
    return {};
}

int32_t UIUtils::DateConvertIntTime(DateTime time) {
    const auto date = CalendarDate(time);
    // Packs the date into decimal digits, so 9 March 2024 becomes 20240309 and the numbers sort in
    // date order. GetStrDateFromIntDate takes them apart again.
    return static_cast<int32_t>(date.year()) * 10000 +
           static_cast<int32_t>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int32_t>(static_cast<unsigned>(date.day()));
}

std::string UIUtils::GetStrDateFromIntDate(int32_t date) {
    if (date <= 0)
        return {};
    const std::chrono::year_month_day calendar{std::chrono::year(date / 10000),
                                               std::chrono::month(static_cast<unsigned>(date / 100 % 100)),
                                               std::chrono::day(static_cast<unsigned>(date % 100))};
    // The range is tested on the number itself because chrono's year covers only -32767 to 32767,
    // and a larger one would not survive the conversion. The calendar check then rejects days that
    // don't exist, such as 20230229.
    if (date < 10000101 || date > 99991231 || !calendar.ok()) {
        engine::Debug::LogWarning("UIUtils: " + std::to_string(date) + " is not a yyyyMMdd date");
        return {};
    }
    return Text::Format("{0:d4}.{1:d2}.{2:d2}", date / 10000, date / 100 % 100, date % 100);
}

std::string UIUtils::GetStrDateFromDateTime(DateTime date, TimeStringType stringType) {
    const auto calendar = CalendarDate(date);
    // Subtracting the floored day leaves the time since midnight, which is never negative, even
    // for dates before 1970. Fractions of a second are dropped.
    const std::chrono::hh_mm_ss clock{
        std::chrono::floor<std::chrono::seconds>(date - std::chrono::floor<std::chrono::days>(date))};
    const int32_t year = static_cast<int32_t>(calendar.year());
    const unsigned month = static_cast<unsigned>(calendar.month());
    const unsigned day = static_cast<unsigned>(calendar.day());
    const auto hour = clock.hours().count();
    const auto minute = clock.minutes().count();
    switch (stringType) {
        case TimeStringType::LongTimePattern1:
            return Text::Format("{0:d4}.{1:d2}", year, month);
        case TimeStringType::LongTimePattern2:
            return Text::Format("{0:d4}.{1:d2}.{2:d2}", year, month, day);
        case TimeStringType::LongTimePattern3:
            return Text::Format("{0:d4}.{1:d2}.{2:d2} {3:d2}:{4:d2}", year, month, day, hour, minute);
        case TimeStringType::LongTimePattern4:
            return Text::Format("{0:d4}.{1:d2}.{2:d2} {3:d2}:{4:d2}:{5:d2}", year, month, day, hour, minute,
                                clock.seconds().count());
    }
    return {};
}

DateTime UIUtils::GetUnixTime(int64_t second) {
    return DateTime{std::chrono::seconds(second)};
}

int64_t UIUtils::GetUnixTimestamp(DateTime date) {
    // The cast truncates towards zero, so fractions are lost, and 1.5 seconds before 1970 gives
    // -1. The millisecond version below rounds the same way.
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

int64_t UIUtils::GetUnixTimestampMilliseconds(DateTime date) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

std::string UIUtils::GetCountComma(int64_t value) {
    // ScoreText reads such a text back by removing the commas, so a change of separator here has
    // to be matched there.
    return Text::Format("{0:n0}", value);
}

std::string UIUtils::GetCardGradeString(int32_t grade) {
    static constexpr const char* kLetters[] = {"F", "C", "UC", "R", "SR", "SSR", "LR"};
    // An unknown grade gets the same letters as grade 1, so the text alone can't tell the two
    // apart.
    if (grade < 0 || grade >= static_cast<int32_t>(std::size(kLetters)))
        return "C";
    return kLetters[grade];
}

engine::Color UIUtils::GetCardGradeFrameColor(int32_t grade) {
    switch (grade) {
        case 0:
            return Opaque(54, 54, 54);
        case 1:
            return Opaque(75, 91, 121);
        case 2:
            return Opaque(236, 244, 244);
        case 3:
            return Opaque(113, 244, 168);
        case 4:
            return Opaque(129, 199, 253);
        case 5:
            return Opaque(213, 89, 245);
        case 6:
            return Opaque(252, 178, 22);
        default:
            // White marks a grade outside 0 to 6; the letters for such a grade fall back
            // differently.
            return Opaque(255, 255, 255);
    }
}

engine::Color UIUtils::GetDisible_GradeFrameColor(UICard2dFrameType eType) {
    return eType == UICard2dFrameType::Enable ? Opaque(171, 171, 171) : Opaque(85, 85, 72);
}

std::string UIUtils::GetRankExtraString(int32_t rank) {
    const int32_t last = rank % 10;
    const bool teen = rank == 11 || rank == 12 || rank == 13;
    if (last >= 1 && last <= 3 && !teen)
        return GetText(kRankSuffixBase + last);
    return GetText(kRankSuffixOther);
}

std::string UIUtils::GetSeasonName(int32_t textNumber, int32_t season) {
    const auto& contents = GameTableManager::Instance().ContentsConf();
    // A custom name from the tables overrides the numbering, and the season argument is then
    // ignored.
    if (contents && !contents->customSeasonName.empty())
        return FormatText(textNumber, contents->customSeasonName);
    // Takes the last two digits and their remainder by 13: season 115 gives 15, then 2, so the
    // name is text 1025102. A remainder of zero or less has no name text and shows a question
    // mark.
    const int32_t cycle = season % 100 % 13;
    if (cycle <= 0)
        return "?";
    return FormatText(textNumber, GetText(kSeasonNameBase + cycle));
}

ItemType UIUtils::GetItemType(int64_t itemIndex) {
    return UIStandardItem::GetItemType(itemIndex);
}

int64_t UIUtils::GetUSDToMetal(float serverUSD) {
    // The input is in thousandths: 5000 at a rate of 100 gives 500. The cast drops any fraction.
    // GetMetalToUSD does not scale back, so the same 500 comes out as 5, not 5000.
    return static_cast<int64_t>(serverUSD / 1000.0f * ExchangeRate());
}

float UIUtils::GetMetalToUSD(int64_t metal) {
    // The lower bound of 1 avoids dividing by zero before the configuration has loaded; the amount
    // then comes back unchanged.
    return static_cast<float>(metal) / std::max(ExchangeRate(), 1.0f);
}

void UIUtils::ErrPopup(int32_t code, Callback callback) {
    // A code of zero or less is no error: nothing opens, and the callback is not run either.
    if (code <= 0)
        return;
    if (code == static_cast<int32_t>(ResponseError::NETWORK_DISCONNET_RELOGIN)) {
        // The server forgot the session: close it here, and the connect event's listener signs in again.
        if (GameAccountManager* account = GameAccountManager::Existing())
            account->ResetLoginSession();
        // Runs after the session reset, so listeners find the session already closed. The manager
        // or its event may be absent, in which case nobody is notified, but the message below is
        // still handled.
        if (WebManager* web = engine::FindObjectOfType<WebManager>()) {
            if (ConnectSocketEvent* connected = web->GetEvent<ConnectSocketEvent>())
                connected->Invoke();
        }
    }
    const std::string message = GetText(code);
    // With no text to show there is no dialog to wait for, so the callback runs at once and the
    // caller's flow goes on.
    if (message.empty()) {
        if (callback)
            callback();
        return;
    }
    ErrPopup(message, std::move(callback));
}

void UIUtils::ErrPopup(const std::string& msg, Callback callback) {
    if (msg.empty()) {
        if (callback)
            callback();
        return;
    }
    // The callback moves into the dialog's handler and runs when a button is clicked, so it must
    // not rely on locals of the caller.
    UIWindowDialogCommon::Open(DialogButtonOptionType::ButtonOne, msg,
                               [callback = std::move(callback)](DialogButtonClickType) {
                                   if (callback)
                                       callback();
                               });
}

void UIUtils::DelayUnScaledTime(float time, Callback callBack) {
    // Static helpers have no behaviour to run a coroutine on, so the effect manager hosts it.
    // Without one the callback is dropped and never runs.
    if (EffectManager* host = EffectManager::Instance()) {
        host->StartCoroutine(WaitRealtimeThenCall(time, std::move(callBack)));
    }
}

engine::Routine UIUtils::ScoreText(engine::Ref<engine::ui::Label> label, int64_t end) {
    std::string shown = label ? label->GetText() : std::string();
    // The label shows grouped digits such as 12,500, and the separators have to go before the text
    // is parsed.
    std::erase(shown, ',');
    const int64_t start = StringExtensions::ToLong(shown);  // surrounding white space is allowed
    const int64_t delta = end - start;
    const int32_t distance = std::abs(static_cast<int32_t>(delta));
    // Small changes count faster: a difference of 5 takes 0.15 seconds, 50 takes 0.25 and 500
    // takes 0.5.
    const float duration = distance < 10 ? 0.15f : distance < 100 ? 0.25f : 0.5f;
    // A hidden label or an unchanged number skips the animation and goes straight to the final
    // text.
    if (label && label->GetGameObject().IsActiveInHierarchy() && delta != 0) {
        for (float t = 0; t < duration; t += engine::Time::UnscaledDeltaTime()) {
            // Linear between the two values: from 100 to 200 in 0.5 seconds, t = 0.25 shows 150.
            // Unscaled time keeps the count running while game time is slowed or paused.
            const auto step =
                static_cast<int32_t>(std::floor(t / duration * static_cast<float>(delta) + start));
            // A label destroyed while counting ends the count rather than being written to.
            if (!label)
                co_return;
            label->SetText(GetCountComma(step));
            co_await engine::NextFrame{};
        }
    }
    // The loop ends before t reaches the full duration, so the exact end value is written here.
    // The label is checked again because it may have been destroyed during the last wait.
    if (label)
        label->SetText(GetCountComma(end));
    co_await engine::NextFrame{};
}

engine::Vector2 UIUtils::GetScreenSizeStretchValue() {
    return UIRatioScreenStretch::GetScreenSizeStretchValue();
}

bool UIUtils::IsLowSpecification() {
    // Desktop renderers are never OpenGL ES 2.
    return false;
}

UIStandardItem* UIUtils::CreateItem(engine::Transform* parent) {
    constexpr std::string_view kUIPrefabFolder = "ui/prefabs";
    const std::string path = std::string(kUIPrefabFolder) + "/support/standard_item.prefab";
    const std::optional<std::string> itemTemplate = ResourcesManager::Instance().LoadBundle(path, true);
    // Built without a parent and attached only once its component is found, so a failed copy never
    // appears under the caller's transform.
    engine::GameObject* copy = itemTemplate ? engine::Instantiate(*itemTemplate) : nullptr;
    if (!copy)
        return nullptr;
    auto* item = copy->GetComponent<UIStandardItem>();
    if (!item) {
        // A copy without its behaviour is of no use to anyone: it must not stay in the scene.
        engine::Destroy(copy);
        return nullptr;
    }
    SceneObjectExtensions::SetParent(copy, parent, true);
    return item;
}

void UIUtils::CreateTopWidgetUI(const std::vector<int32_t>& switchData) {
    UIWindowTopWidget::CreateTopWidgetUI(switchData);
}

std::string UIUtils::GetHmacSHA256(std::string_view key, std::string_view data) {
    return engine::codec::HmacSha256Base64(key, data);
}

std::string UIUtils::GetURLEncoding(std::string_view encodingString) {
    if (encodingString.empty())
        return {};
    // The order matters to whoever reads the result: Base64 is the outer layer and must be undone
    // first, then the URL escapes.
    return engine::codec::Base64::Encode(engine::codec::UrlEncode(encodingString));
}

}  // namespace GameCore::Utils
