// Writes a short tone for every row of the sound tables given, at the path the sound manager loads it
// from, so the client and its tests have real clips of known length without shipping audio files.
//   sample_sound_writer <output folder> <sound table.csv>...
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;

// How the clips of one sound type are made: the folder below the output folder, the length in
// seconds and the pitch in hertz.
struct Voice {
    const char* folder;
    double seconds;
    double frequency;
};

const std::map<std::string, Voice>& VoicesByType() {
    static const std::map<std::string, Voice> voices{
        {"BGM", {"sounds/bgm/", 2.0, 220}},       {"UI", {"sounds/ui/", 0.25, 880}},
        {"Play", {"sounds/play/", 0.5, 660}},     {"Voice", {"sounds/voice/", 1.0, 330}},
        {"Character", {"characters/", 1.0, 440}},
    };
    return voices;
}

// Writes the lowest byte first, as WAV fields require, whatever the machine's own byte order:
// 22050 is 0x5622, so four bytes come out as 22 56 00 00.
void PutLittle(std::ostream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteTone(const std::filesystem::path& file, const Voice& voice) {
    // The fraction is cut off: 0.25 seconds give 5512 samples, not 5512.5, and so 11024 data
    // bytes.
    const auto samples = static_cast<std::uint32_t>(voice.seconds * kSampleRate);
    const std::uint32_t dataBytes = samples * 2;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own field: 36 header bytes plus the samples, 11060 for
    // that quarter second.
    PutLittle(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, 1, 2);  // mono
    PutLittle(out, kSampleRate, 4);
    // Bytes per second, then bytes per sample frame and bits per sample; all three must agree with
    // the 16-bit mono samples written below.
    PutLittle(out, kSampleRate * 2, 4);
    PutLittle(out, 2, 2);
    PutLittle(out, 16, 2);
    out.write("data", 4);
    PutLittle(out, dataBytes, 4);
    const double pi = std::acos(-1.0);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The factor 0.3 keeps the peak near 9830, well inside the 16-bit range.
        const double value = 0.3 * std::sin(2 * pi * voice.frequency * i / kSampleRate);
        PutLittle(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
    }
    return static_cast<bool>(out);
}

// Splits at each comma; quotes have no special meaning. An empty field in the middle is kept, but
// one after a final comma is dropped.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');)
        fields.push_back(field);
    return fields;
}

// Writes the rows' clips; false when the table cannot be read or a row has no known type.
bool WriteTable(const std::filesystem::path& output, const std::filesystem::path& table) {
    std::ifstream in(table);
    std::string line;
    if (!std::getline(in, line))
        return false;
    const std::vector<std::string> header = SplitFields(line);
    // The header's size marks a column as not found, so a row no longer than the header fails the
    // bounds check below.
    std::size_t typeColumn = header.size(), nameColumn = header.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == "soundType")
            typeColumn = i;
        if (header[i] == "name")
            nameColumn = i;
    }
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::vector<std::string> fields = SplitFields(line);
        if (typeColumn >= fields.size() || nameColumn >= fields.size())
            return false;
        const auto voice = VoicesByType().find(fields[typeColumn]);
        // A name containing ".." is refused because it becomes part of the output path and could
        // lead out of the folder.
        if (voice == VoicesByType().end() || fields[nameColumn].find("..") != std::string::npos)
            return false;
        if (!WriteTone(output / (voice->second.folder + fields[nameColumn] + ".wav"), voice->second))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: sample_sound_writer <output folder> <sound table.csv>...\n";
        return 2;
    }
    // Stops at the first table that fails; clips already written stay on disk.
    for (int i = 2; i < argc; ++i) {
        if (!WriteTable(argv[1], argv[i])) {
            std::cerr << "sample_sound_writer: cannot write the clips of " << argv[i] << "\n";
            return 1;
        }
    }
    return 0;
}
