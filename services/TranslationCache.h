#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// Translations of chat texts known to this run, kept between runs in "translator.json" for the device
// language they were made for, and dropped after 30 days.
class TranslationCache {
public:
    static constexpr std::int64_t kKeepSeconds = 30 * 24 * 60 * 60;

    struct TranslatedMsg {
        std::string Msg;
        std::int64_t Time = 0;  // server seconds when stored
    };

    explicit TranslationCache(std::filesystem::path file) : mFile(std::move(file)) {}

    // The empty text when the source text has no translation.
    std::string GetTranslatedMsg(const std::string& source) const;
    // Keeps the first translation given for a text.
    void SetTranslatedMsg(const std::string& source, std::string translated, std::int64_t now);

    // Replaces the known translations with the file's, when it was written for this language.
    void LoadTranslatedMessage(const std::string& language);
    // Writes the translations younger than 30 days for this language and forgets them; nothing when none
    // are known. A failed write keeps them.
    void SaveTranslatedMessage(const std::string& language, std::int64_t now);

    std::size_t Size() const { return mTranslatedMsg.size(); }

private:
    std::filesystem::path mFile;
    std::map<std::string, TranslatedMsg> mTranslatedMsg;
};
