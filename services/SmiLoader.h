#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SystemLanguage.h"
#include "ui/SubtitleSMI.h"

// Reads movie subtitles from the subset of SAMI files the movies carry; everything else is passed over.
class SmiLoader {
public:
    using Subtitles = std::vector<SubtitleSMI>;

    // The entries in file order; none when the text does not open with "<SAMI>" or has no "<BODY>" line.
    // Lines end at \n, \r\n or \r; a leading byte-order mark is skipped.
    static std::optional<Subtitles> Parse(std::string_view text);

    // "<folder of the language>/<fileName>", the folder taken from the configured list; none for an empty
    // name, a language without subtitles, or a list too short. Korean subtitles exist only built in.
    static std::optional<std::string> GetPath(std::string_view fileName, engine::SystemLanguage language,
                                              const std::vector<std::string>& folders, bool builtIn);

    // The built-in subtitles "subtitles/<path>" of the resources.
    static std::optional<Subtitles> OpenFromResourceSMI(std::string_view fileName,
                                                        engine::SystemLanguage language,
                                                        const std::vector<std::string>& folders);

    // The subtitles "subtitles/<path>" of the content bundles, read as a text asset.
    static std::optional<Subtitles> OpenFromBundleSMI(std::string_view fileName,
                                                      engine::SystemLanguage language,
                                                      const std::vector<std::string>& folders);
};
