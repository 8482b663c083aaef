#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tables/Table.h"

struct CardTable;

// The capture passes for content authors: every card of the card store drawn alone by its card view (as a
// full card, a board chip or a thumbnail) with the software renderer and saved as a PNG under its computed
// name and folder.
class CardCapturePass {
public:
    enum class Kind { Thumbnail, Card, Chip };

    // Frames a freshly drawn card is left to settle before its picture is taken: its art takes its mask one
    // renderer a frame (0.3 s at 60 frames a second).
    static constexpr int kSettleFrames = 18;

    struct Job {
        std::int32_t index = 0;
        std::string fileName;
    };

    // Relative to the output folder.
    static std::filesystem::path FolderOf(Kind kind);
    static std::string FileNameOf(const CardTable& card, Kind kind);
    // The cards the pass draws, in the store's order. A card without an image, of another type than unit or
    // magic, or (for chips) a magic card is left out; so is an image name that would leave the folder, with a
    // warning.
    static std::vector<Job> Plan(const Table<CardTable>& cards, Kind kind);

    // Draws every planned card with the game's card views, lets it settle for a few frames (stepFrame runs
    // one engine frame) and saves it under outputRoot; each file is written whole or not at all. Stops at the
    // first failure, with the reason in error.
    static bool Run(const Table<CardTable>& cards, Kind kind, const std::filesystem::path& outputRoot,
                    const std::function<void()>& stepFrame, std::string& error);

    // Plays the animation showcase over every unit card, chip, magic card and side, each shown for the wait,
    // and saves the picture of each as it shows under outputRoot/Showcase. stepFrame runs one engine frame.
    static bool RecordShowcase(const Table<CardTable>& cards, const std::filesystem::path& outputRoot,
                               float waitSeconds, const std::function<void()>& stepFrame, std::string& error);

    // The mesh bake scene: the bent strip figure is baked, and outputRoot/MeshBake gets a picture of the
    // skinned figure ("<name>_skinned.png") and one of the baked mesh alone ("<name>_baked.png"). stepFrame
    // runs one engine frame.
    static constexpr const char* kMeshBakeFolder = "MeshBake";
    static bool RecordMeshBake(const std::filesystem::path& outputRoot,
                               const std::function<void()>& stepFrame, std::string& error);
};
