// contentpack SOURCE VERSION OUT [--server] [--bundles NAME,...] [--videos FILE,...] [--entry-version N]
// publishes the bundles of SOURCE (data/bundles) as content VERSION into OUT, in the packaged layout or, with
// --server, in the content server's; --bundles keeps only the bundles named, --videos publishes those files
// beside them.
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/contentpack/ContentPublisher.h"

namespace {

struct Arguments {
    std::string source;
    std::string version;
    std::string out;
    ContentPublisher::Layout layout = ContentPublisher::Layout::Packaged;
    // Unset keeps every bundle; a set, even an empty one, keeps only the names in it.
    std::optional<std::set<std::string>> bundles;
    std::vector<std::filesystem::path> videos;
    std::uint32_t entryVersion = 1;
};

// Empty items are dropped, so a,,b gives a and b, and a lone comma gives an empty list.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');) {
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

// Options may stand anywhere among the three positional arguments, whose own order is fixed. A bad
// argument yields nothing, and main then prints the usage.
std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments;
    std::vector<std::string> positional;
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        // An option that needs a value but comes last skips its own branch and ends in the refusal
        // of unknown options. A value is taken whatever it looks like, even when it starts with
        // two dashes.
        const bool hasValue = index + 1 < argc;
        if (option == "--server") {
            arguments.layout = ContentPublisher::Layout::Server;
        } else if (option == "--bundles" && hasValue) {
            const std::vector<std::string> names = SplitList(argv[++index]);
            arguments.bundles.emplace(names.begin(), names.end());
        } else if (option == "--videos" && hasValue) {
            for (const std::string& file : SplitList(argv[++index]))
                arguments.videos.emplace_back(file);
        } else if (option == "--entry-version" && hasValue) {
            const std::string value = argv[++index];
            // The whole text must be a number that fits 32 bits: 2 passes, while 2x stops at the x
            // and is refused.
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), arguments.entryVersion);
            if (error != std::errc() || end != value.data() + value.size())
                return std::nullopt;
        } else if (option.starts_with("--")) {
            return std::nullopt;
        } else {
            positional.push_back(option);
        }
    }
    if (positional.size() != 3)
        return std::nullopt;
    arguments.source = positional[0];
    arguments.version = positional[1];
    arguments.out = positional[2];
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
        std::cerr
            << "usage: contentpack SOURCE VERSION OUT [--server] [--bundles NAME,...] [--videos FILE,...] "
               "[--entry-version N]\n";
        return 2;
    }
    ContentPublisher publisher;
    // Set before the writes, since WriteFolder copies it into each manifest entry.
    publisher.SetEntryVersion(arguments->entryVersion);
    auto bundles = publisher.Build(arguments->source);
    // The filter runs after Build, so bundles that are not named are still built, and an empty
    // file in one of them fails the run.
    if (bundles && arguments->bundles) {
        std::erase_if(*bundles, [&](const ContentPublisher::Bundle& bundle) {
            return !arguments->bundles->contains(bundle.name);
        });
    }
    // Evaluation stops at the first failed step, so GetError describes that step. Bundles already
    // written stay when the videos fail.
    if (!bundles || !publisher.Write(*bundles, arguments->version, arguments->out, arguments->layout) ||
        !publisher.WriteVideos(arguments->videos, arguments->version, arguments->out, arguments->layout)) {
        std::cerr << "contentpack: " << publisher.GetError() << "\n";
        return 1;
    }
    return 0;
}
