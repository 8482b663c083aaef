/*
 * Holds chat translations in a map keyed by the exact source text, filling it from a JSON file and
 * writing it back. The file does not name its language: a preference beside it does, and loading
 * compares that first. Saving empties the map once the write succeeds, so a lookup after a save
 * finds nothing until texts are set or loaded again.
 */
#include "services/TranslationCache.h"

#include "engine/codec/Json.h"
#include "engine/storage/Files.h"
#include "foundation/LocalPrefs.h"

using engine::codec::Json;
using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

std::string TranslationCache::GetTranslatedMsg(const std::string& source) const {
    const auto found = mTranslatedMsg.find(source);
    return found == mTranslatedMsg.end() ? std::string() : found->second.Msg;
}

void TranslationCache::SetTranslatedMsg(const std::string& source, std::string translated, std::int64_t now) {
    mTranslatedMsg.try_emplace(source, TranslatedMsg{std::move(translated), now});
}

void TranslationCache::LoadTranslatedMessage(const std::string& language) {
    mTranslatedMsg.clear();
    // The map is already empty here, so another language's file leaves no translations rather than
    // the previous ones.
    if (LocalPrefs::GetStringFromKey(PrefsKey::PREFS_SAVE_CHAT_LANGUAGE) != language)
        return;
    const std::optional<std::string> text = engine::storage::Files::ReadText(mFile);
    // "{}" and shorter hold nothing worth parsing.
    if (!text || text->size() <= 2)
        return;
    const std::optional<Json> stored = Json::Parse(*text);
    if (!stored || !stored->IsObject())
        return;
    for (const std::string& source : stored->GetMemberNames()) {
        const Json entry = *stored->GetMember(source);
        mTranslatedMsg[source] = {entry.GetString("Msg"), entry.GetInt64("Time")};
    }
}

void TranslationCache::SaveTranslatedMessage(const std::string& language, std::int64_t now) {
    if (mTranslatedMsg.empty())
        return;
    Json kept = Json::MakeObject();
    for (const auto& [source, entry] : mTranslatedMsg) {
        // An entry stored at 1000 expires when now reaches 2593000, as 30 days are 2592000
        // seconds.
        if (entry.Time + kKeepSeconds <= now)
            continue;
        Json stored = Json::MakeObject();
        stored.Set("Msg", entry.Msg);
        stored.Set("Time", entry.Time);
        kept.Set(source, std::move(stored));
    }
    if (!engine::storage::Files::WriteAtomically(mFile, kept.Dump()))
        return;
    // Recorded after the write, so a failed one cannot label the old file with a new language.
    LocalPrefs::SetStringFromKey(PrefsKey::PREFS_SAVE_CHAT_LANGUAGE, language);
    mTranslatedMsg.clear();
}
