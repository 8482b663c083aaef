/*
 * Builds a CSV text from the game's loaded tables and writes it in one atomic step. Build goes
 * through the cards and sends their descriptions through the two markup rewriters: one drops the
 * markup, the other keeps coloured passages visible as brackets.
 */
#include "tools/cardcapture/CardDescTable.h"

#include "engine/storage/Files.h"
#include "tables/CardInfoTooltipTable.h"
#include "tables/CardTable.h"
#include "tables/CardWappingTable.h"
#include "tables/GameTableManager.h"

namespace {

constexpr std::string_view kColourOpening = "[c][";
constexpr std::string_view kColourClosing = "[-][/c]";
// Must match the number of SecondaryDesc columns in kHeader, or the image name lands under the
// wrong heading.
constexpr std::size_t kKeywordColumns = 4;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement is never scanned again. The
    // searched text must not be empty, as it would match at every place.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Quotes are written as they stand: the reader of this table takes each quoted column whole.
void AppendQuoted(std::string& line, std::string_view column) {
    line += ",\"";
    line += column;
    line += '"';
}

std::string KeywordText(const GameTableManager& tables, std::int32_t keyword) {
    const Table<CardInfoTooltipTable>* keywords = tables.FindTable<CardInfoTooltipTable>();
    // A missing table or an unknown keyword gives an empty text rather than an error.
    const CardInfoTooltipTable* row = keywords ? keywords->Find(keyword) : nullptr;
    return row ? CardDescTable::ColourToBrackets(GameTableManager::GetText(row->desc)) : std::string();
}

}  // namespace

std::string CardDescTable::StripMarkup(std::string text) {
    // Each round removes one span: "[c][ff0000]Hit[-][/c]" becomes "Hit" after four. A "[" with no
    // "]" behind it ends the loop and stays in the text.
    for (int round = 0; round < kMaxRewrites; ++round) {
        const std::size_t open = text.find('[');
        const std::size_t close = open == std::string::npos ? open : text.find(']', open);
        if (close == std::string::npos) {
            break;
        }
        text.erase(open, close - open + 1);
    }
    return text;
}

std::string CardDescTable::ColourToBrackets(std::string text) {
    // The colour value sits between the opening's second "[" and the first "]" after it.
    constexpr std::size_t kValueStart = 5;
    for (int round = 0; round < kMaxRewrites; ++round) {
        const std::size_t open = text.find(kColourOpening);
        const std::size_t close = open == std::string::npos ? open : text.find(']', open + kValueStart);
        if (close == std::string::npos) {
            break;
        }
        // Every opening of this same colour is replaced in one round, so the rounds count
        // different colours, not passages. "[c][ff0000]Hit[-][/c]" becomes "[Hit]". Closings are
        // only rewritten once an opening has been found.
        const std::string opening = text.substr(open, close - open + 1);
        ReplaceAll(text, opening, "[");
        ReplaceAll(text, kColourClosing, "]");
    }
    return text;
}

std::string CardDescTable::ImageName(std::string_view img, std::int64_t index) {
    const std::string digits = std::to_string(index);
    // Index 1234 gives "_34", 105 gives "_05" and 7 gives "_7".
    const std::size_t tail = digits.size() < 2 ? digits.size() : 2;
    return std::string(img) + "_" + digits.substr(digits.size() - tail);
}

std::string CardDescTable::Build(const GameTableManager& tables) {
    std::string out = std::string(kHeader) + "\n";
    const Table<CardTable>* cards = tables.FindTable<CardTable>();
    // Without a card table the result is the header line alone.
    if (!cards) {
        return out;
    }
    for (const auto& [key, card] : *cards) {
        const std::string desc = tables.GetCardDesc(key);
        std::string line = std::to_string(key);
        AppendQuoted(line, GameTableManager::GetText(card.name));
        AppendQuoted(line, StripMarkup(desc));
        AppendQuoted(line, ColourToBrackets(desc));
        const CardWappingTable* record = tables.GetCardWappingTable(key);
        for (std::size_t k = 0; k < kKeywordColumns; ++k) {
            // Missing keywords are written as empty quoted columns so the image name stays in the
            // ninth; keywords past the fourth are left out.
            const bool present = record && k < record->lSubTooltipInfoList.size();
            AppendQuoted(line, present ? KeywordText(tables, record->lSubTooltipInfoList[k]) : std::string());
        }
        AppendQuoted(line, ImageName(card.img, card.index) + ".png");
        out += line + "\n";
    }
    return out;
}

bool CardDescTable::Write(const GameTableManager& tables, const std::filesystem::path& path,
                          std::string& error) {
    if (!engine::storage::Files::WriteAtomically(path, Build(tables))) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}
