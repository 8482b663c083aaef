/*
 * Builds the pieces of a log line: the fixed prefix, a coloured time tag and the masked message.
 * The header's templates join them and pass the result to the engine's log.
 */
#include "foundation/DLogger.h"

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "foundation/LogRedactor.h"

namespace GameCore::Utils {

std::string DLogger::LocalTimeText() {
    // Outside a running engine (a tool, a static initialiser) the device clock is read directly.
    const auto now = engine::Engine::Current() ? engine::Application::GetClock().LocalNow()
                                               : engine::SystemClock().LocalNow();
    // Cut to whole seconds, then split at midnight: the day part gives the calendar date, the
    // remainder the time of day.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(seconds - day);
    return Text::Format("{0:d4}-{1:d2}-{2:d2}-{3:d2}:{4:d2}:{5:d2}", static_cast<int>(date.year()),
                        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                        time.hours().count(), time.minutes().count(), time.seconds().count());
}

// Puts no separator between tag and message, so a tag has to bring its own trailing space, as
// TimeTag does.
std::string DLogger::Line(std::string_view tag, std::string_view message) {
    std::string line = "[DLogger] ";
    line += tag;
    line += message;
    return line;
}

std::string DLogger::TimeTag(std::string_view color) {
    return Text::Format("<color={0}>[{1}]</color> ", color, LocalTimeText());
}

std::string DLogger::Redacted(std::string_view message) {
    return LogRedactor::Redact(message);
}

}  // namespace GameCore::Utils
