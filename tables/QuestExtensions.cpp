/*
 * Turns a quest row into its description by fetching the text for the row's `desc` and filling the
 * numbered placeholders one after another.
 */
#include "tables/QuestExtensions.h"

#include "tables/GameTableManager.h"

namespace {
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so that text is not scanned again: "{0}/{0}"
    // with 30 becomes "30/30".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}
}  // namespace

std::string QuestExtensions::GetDescription(const QuestTable& table) {
    return FillDescription(GameTableManager::GetText(table.desc), table);
}

std::string QuestExtensions::FillDescription(std::string_view format, const QuestTable& table) {
    std::string text(format);
    ReplaceAll(text, "{0}", std::to_string(table.require));
    ReplaceAll(text, "{1}", std::to_string(table.cndTurn));
    ReplaceAll(text, "{2}", std::to_string(table.cond1));
    ReplaceAll(text, "{3}", std::to_string(table.cond2));
    return text;
}
