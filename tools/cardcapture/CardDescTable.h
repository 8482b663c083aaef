#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class GameTableManager;

// The card description table for content authors ("cardDesc.csv"): one line per card of the card store, in
// its order, with the card's texts as the game shows them, markup removed or turned into brackets.
class CardDescTable {
public:
    static constexpr const char* kFileName = "cardDesc.csv";
    static constexpr const char* kHeader =
        "index,name,ActiveDesc,keywordActiveDesc,SecondaryDesc1,SecondaryDesc2,SecondaryDesc3,SecondaryDesc4,"
        "img";
    // Each rewrite gives up after this many rounds, so broken markup cannot keep it going.
    static constexpr int kMaxRewrites = 100;

    // Every "[...]" span cut out.
    static std::string StripMarkup(std::string text);
    // Each colour opening "[c][rrggbb]" becomes "[" and each closing "[-][/c]" becomes "]".
    static std::string ColourToBrackets(std::string text);
    // The card's image name with its index's last two digits (a one-digit index whole).
    static std::string ImageName(std::string_view img, std::int64_t index);

    // The whole table as written: UTF-8, one "\n" after each line.
    static std::string Build(const GameTableManager& tables);
    // Written whole or not at all; false with the reason in error.
    static bool Write(const GameTableManager& tables, const std::filesystem::path& path, std::string& error);
};
