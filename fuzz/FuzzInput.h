#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <stdlib.h>

#include "engine/codec/Bytes.h"
#include "engine/core/Debug.h"

// What every fuzz target shares: the input seen as text or bytes, and a check that stops the run with a
// message when a property of the parser does not hold (libFuzzer keeps the input that broke it).
namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline engine::codec::ByteView AsByteView(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

// Parsers log what they refuse; echoing every line would slow the run down to the speed of the terminal.
inline void SilenceLog() {
    engine::Debug::SetConsoleEcho(false);
    engine::Debug::SetSink([](const engine::LogEntry&) {});
}

// A fresh folder for the files a target writes, in memory when the machine offers it (the stores sync every
// write). One per process, removed when the run ends normally; a crash leaves it for a look.
inline std::filesystem::path MakeScratchFolder() {
    static std::filesystem::path folder;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "fuzz-XXXXXX").string();
    if (!folder.empty() || ::mkdtemp(pattern.data()) == nullptr) {
        std::perror("fuzz: scratch folder");
        std::abort();
    }
    folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "fuzz: property broken: %s\n", property);
        std::abort();
    }
}

}  // namespace fuzz
