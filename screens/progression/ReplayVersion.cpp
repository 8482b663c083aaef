/*
 * Turns two table numbers into a version threshold and compares a log's dotted build version with
 * it, the major part first and the minor only on a tie.
 */
#include "screens/progression/ReplayVersion.h"

#include <string>

#include "engine/core/Debug.h"
#include "foundation/StringExtensions.h"
#include "tables/GameTableManager.h"

std::optional<ReplayVersion> ReplayVersion::FromConfiguration() {
    static const std::vector<std::int32_t> kNone;
    const auto& conf = GameTableManager::Instance().SystemConf();
    return FromNumbers(conf ? conf->replayVersion : kNone);
}

std::optional<ReplayVersion> ReplayVersion::FromNumbers(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() < 2) {
        engine::Debug::LogWarning("replayVersion holds " + std::to_string(numbers.size()) +
                                  " numbers, not major and minor: no battle log can be replayed");
        return std::nullopt;
    }
    return ReplayVersion(numbers[0], numbers[1]);
}

bool ReplayVersion::Accepts(std::string_view buildVersion) const {
    const std::size_t firstDot = buildVersion.find('.');
    // A version without a dot, the empty one included, is refused before anything is parsed.
    if (firstDot == std::string_view::npos)
        return false;
    const std::string_view rest = buildVersion.substr(firstDot + 1);
    const std::int32_t major = GameCore::Utils::StringExtensions::ToInt(buildVersion.substr(0, firstDot));
    // Parts after a second dot are dropped; without one, find returns npos and the whole rest is
    // the minor.
    const std::int32_t minor = GameCore::Utils::StringExtensions::ToInt(rest.substr(0, rest.find('.')));
    // With 1.12 as the oldest, "1.9.3" fails because 9 is below 12, while "2.0" passes on its
    // major alone.
    return major > mMajor || (major == mMajor && minor >= mMinor);
}
