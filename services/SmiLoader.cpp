/*
 * Turns SAMI subtitle text into timed entries and finds that text by language and file name.
 * GetPath picks the language folder, the two Open methods load the text from the resources or the
 * bundles, and both hand it to Parse. Parse cuts the text into lines, collects the body of each
 * SYNC tag and lets Convert clean it. Lines and tags are handled as views into the caller's text,
 * which must outlive the call; the entries are built from strings of their own.
 */
#include "services/SmiLoader.h"

#include <charconv>
#include <filesystem>

#include "engine/core/Resources.h"
#include "services/AssetBundleManager.h"
#include "services/BundleAsset.h"

namespace {

// The views point into text. A "\r\n" pair counts as one break, so it adds no blank line; blank
// lines between two breaks are kept, and a break at the very end adds none after it.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The search goes on after the inserted text, so a replacement that contains the searched text
// cannot loop for ever. An empty search text must not be passed.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The start time of a SYNC tag ("<SYNC Start=1500"): the second piece at "=", 0 when it is no number;
// none without a "=".
std::optional<std::int64_t> ReadStart(std::string_view tag) {
    std::string cleaned;
    for (const char c : tag) {
        if (c != '<' && c != '>')
            cleaned += c;
    }
    const std::size_t equals = cleaned.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    // "<SYNC Start=1500 End=2000" gives the piece "1500 End", which is no whole number and so
    // reads as 0.
    std::string_view piece = std::string_view(cleaned).substr(equals + 1);
    piece = piece.substr(0, piece.find('='));
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t'))
        piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t'))
        piece.remove_suffix(1);
    std::int64_t start = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), start);
    // The number must fill the whole piece; from_chars alone would accept "15ms" as 15.
    return error == std::errc{} && end == piece.data() + piece.size() ? start : 0;
}

SubtitleSMI Convert(std::int64_t start, std::string text) {
    SubtitleSMI entry;
    entry.mFrame = start;
    if (Contains(text, "an8}")) {
        entry.mPosType = SubtitleSMI::kTop;
        entry.mContext = "[00ffff]";
    }
    // These tags go before the cut at ">" below, which would otherwise leave "[br" and "[/font" in
    // the text.
    ReplaceAll(text, "<br>", "\n");
    ReplaceAll(text, "</font>", "");
    ReplaceAll(text, "&nbsp;", "");
    std::size_t begin = 0;
    // Each piece runs up to the next ">", which is dropped, and a piece holding "<font" is left
    // out. With the closing tag already gone, "<font color=red>Hi" gives "<font color=red",
    // skipped, and "Hi", kept. The last piece ends at the end of the text, and begin then passes
    // it and ends the loop.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('>', begin), text.size());
        std::string piece = text.substr(begin, end - begin);
        if (!Contains(piece, "<font")) {
            ReplaceAll(piece, "<", "[");
            entry.mContext += piece;
        }
        begin = end + 1;
    }
    return entry;
}

}  // namespace

std::optional<SmiLoader::Subtitles> SmiLoader::Parse(std::string_view text) {
    // The mark has to go first, or the first line would not equal "<SAMI>".
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty() || lines[0] != "<SAMI>")
        return std::nullopt;
    std::size_t next = 1;
    // The comparison is exact, so an indented or lower-case tag does not count as the start of the
    // body.
    while (next < lines.size() && lines[next] != "<BODY>")
        ++next;
    if (next == lines.size())
        return std::nullopt;
    ++next;

    Subtitles subtitles;
    // The rest of a line, read as the next line. A flag and a view rather than an optional view: g++ warns
    // of the optional's payload as maybe uninitialised in Release builds.
    std::string_view pending;
    bool hasPending = false;
    while (hasPending || next < lines.size()) {
        const std::string_view line = hasPending ? pending : lines[next++];
        hasPending = false;
        if (Contains(line, "</BODY>"))
            break;
        // This is the first ">" of the line, whichever tag it closes. In "<P><SYNC Start=5>" it
        // closes "<P", which has no "=", so the rest "<SYNC Start=5>" is read as a line of its
        // own. The rest is shorter each time, so this comes to an end.
        const std::size_t tagEnd = line.find('>');
        // A SYNC line without its closing ">" has no start time to read: passed over.
        if (!Contains(line, "<SYNC") || tagEnd == std::string_view::npos)
            continue;
        const std::optional<std::int64_t> start = ReadStart(line.substr(0, tagEnd));
        std::string_view rest = line.substr(tagEnd + 1);
        if (!start) {
            pending = rest;
            hasPending = true;
            continue;
        }
        // Drops the paragraph tag after the SYNC tag: "<P Class=KR>Hello" leaves "Hello". A
        // paragraph tag that is not closed on this line leaves nothing of it.
        if (Contains(rest, "Class")) {
            const std::size_t paragraphEnd = rest.find('>', rest.find("Class"));
            rest =
                paragraphEnd == std::string_view::npos ? std::string_view() : rest.substr(paragraphEnd + 1);
        }
        std::string body(rest);
        while (next < lines.size()) {
            const std::string_view following = lines[next];
            // The line is not consumed here, so the outer loop reads it as the next entry or as
            // the end of the body.
            if (Contains(following, "</BODY>") || Contains(following, "<SYNC"))
                break;
            ++next;
            if (!Contains(following, "<!"))
                body += following;
        }
        subtitles.push_back(Convert(*start, std::move(body)));
    }
    return subtitles;
}

std::optional<std::string> SmiLoader::GetPath(std::string_view fileName, engine::SystemLanguage language,
                                              const std::vector<std::string>& folders, bool builtIn) {
    using engine::SystemLanguage;
    std::optional<std::size_t> index;
    // The index is the language's place in the configured folder list, so the order of that list
    // must match these numbers. A language not named here leaves the index empty and gets no path.
    switch (language) {
        case SystemLanguage::Korean:
            if (builtIn)
                index = 0;
            break;
        case SystemLanguage::English:
            index = 1;
            break;
        case SystemLanguage::Spanish:
            index = 2;
            break;
        case SystemLanguage::ChineseTraditional:
            index = 3;
            break;
        case SystemLanguage::ChineseSimplified:
            index = 4;
            break;
        case SystemLanguage::Portuguese:
            index = 5;
            break;
        default:
            break;
    }
    if (fileName.empty() || !index || *index >= folders.size())
        return std::nullopt;
    return folders[*index] + "/" + std::string(fileName);
}

std::optional<SmiLoader::Subtitles> SmiLoader::OpenFromResourceSMI(std::string_view fileName,
                                                                   engine::SystemLanguage language,
                                                                   const std::vector<std::string>& folders) {
    const std::optional<std::string> path = GetPath(fileName, language, folders, true);
    if (!path)
        return std::nullopt;
    // Resources are asked for without the extension: "subtitles/en/intro.smi" becomes
    // "subtitles/en/intro". The bundle variant keeps it.
    const std::string withoutExtension =
        std::filesystem::path("subtitles/" + *path).replace_extension().string();
    const std::optional<std::string> text = engine::Resources::LoadText(withoutExtension);
    return text ? Parse(*text) : std::nullopt;
}

std::optional<SmiLoader::Subtitles> SmiLoader::OpenFromBundleSMI(std::string_view fileName,
                                                                 engine::SystemLanguage language,
                                                                 const std::vector<std::string>& folders) {
    const std::optional<std::string> path = GetPath(fileName, language, folders, false);
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    if (!path || !bundles)
        return std::nullopt;
    const std::shared_ptr<const BundleAsset> asset =
        bundles->DataResourceLoad(AssetType::TextAsset, "subtitles/" + *path);
    return asset ? Parse(asset->Text()) : std::nullopt;
}
