/*
 * Turns cards, the card showcase and a baked mesh into PNG files with the software renderer. The
 * three public passes share one path: make the folder, open a frame (render target, screen size,
 * camera), put objects in the scene, step the engine, capture, and close the frame. A capture
 * draws whatever is active on the camera's layer, so each pass hides what must not be in the next
 * picture. Opening a frame changes the global screen size, so every path after a successful open
 * has to reach CloseFrame.
 */
#include "tools/cardcapture/CardCapturePass.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "battle/BoardUnit.h"
#include "battle/RuntimeCard.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/BoardUnitChip.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardTemplates.h"
#include "battle_view/UICardIcons.h"
#include "battle_view/UICardItem3D.h"
#include "engine/core/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/storage/Files.h"
#include "tables/CardTable.h"
#include "tools/cardcapture/BakeMesh.h"
#include "tools/cardcapture/CardAnimationShowcase.h"
#include "tools/cardcapture/CardDescTable.h"
#include "tools/cardcapture/SkinnedStrip.h"

namespace {

using engine::storage::Files;

// Size of the picture in pixels. The screen and the camera are set from the same numbers, which
// makes one world unit one pixel.
struct Canvas {
    int width;
    int height;
};

Canvas CanvasOf(CardCapturePass::Kind kind) {
    switch (kind) {
        case CardCapturePass::Kind::Card:
            return {256, 356};
        case CardCapturePass::Kind::Chip:
            return {200, 200};
        case CardCapturePass::Kind::Thumbnail:
            return {128, 128};
    }
    // Reached only by a value outside the enum, which is treated like a thumbnail.
    return {128, 128};
}

// What the card's view template spans in world units.
engine::Vector2 ViewSizeOf(CardCapturePass::Kind kind) {
    // DrawCard divides the canvas by this size, so a number that does not match the template makes
    // the card too small or cuts it off.
    switch (kind) {
        case CardCapturePass::Kind::Card:
            return {CardTemplates::kCardWidth, CardTemplates::kCardHeight};
        case CardCapturePass::Kind::Chip:
            return {BoardUnitChip::kWidth, BoardUnitChip::kHeight};
        case CardCapturePass::Kind::Thumbnail:
            return {110, 110};
    }
    return {110, 110};
}

// For a chip the returned pointer points into chipPath, so the caller's string must stay alive and
// unchanged for as long as the result is used. The other kinds return constants and leave chipPath
// alone.
const char* TemplateOf(const CardTable& card, CardCapturePass::Kind kind, std::string& chipPath) {
    switch (kind) {
        case CardCapturePass::Kind::Card:
            return UICardItem3D::kTemplate;
        case CardCapturePass::Kind::Chip:
            chipPath = CardArtDrawing::Chip(card.chip);
            return chipPath.c_str();
        case CardCapturePass::Kind::Thumbnail:
            return UICardItem2D_Icon::kTemplate;
    }
    return UICardItem3D::kTemplate;
}

// The card drawn by the game's own view of that kind, scaled to fill the canvas; a holder without a view
// when the card's template is missing.
engine::GameObject& DrawCard(const CardTable& card, CardCapturePass::Kind kind, Canvas canvas) {
    engine::GameObject& root = BoardShapes::AddObject("CardCapture", nullptr);
    const engine::Vector2 size = ViewSizeOf(kind);
    // The smaller ratio is taken so the whole view fits and keeps its proportions. A thumbnail of
    // 110 units on a 128 pixel canvas is scaled by 128 / 110, about 1.16.
    const float scale =
        std::min(static_cast<float>(canvas.width) / size.x, static_cast<float>(canvas.height) / size.y);
    root.GetTransform().SetLocalScale({scale, scale, 1});
    std::string chipPath;
    engine::GameObject* view = CardArtDrawing::InstantiateUnder(root, TemplateOf(card, kind, chipPath));
    if (!view) {
        return root;
    }
    CardData shown;
    shown.mIndex = card.index;
    shown.mAtk = card.atk;
    shown.mHP = card.hp;
    // The component found on the view, not the kind asked for, decides how the card's data is
    // handed over. A view with none of the three is left as instantiated.
    if (auto* full = view->GetComponent<UICardItem3D>()) {
        full->Init(shown);
    } else if (auto* thumbnail = view->GetComponent<UICardItem2D_Icon>()) {
        thumbnail->Init(shown);
    } else if (auto* chip = view->GetComponent<BoardUnitChip>()) {
        RuntimeCardPtr runtime = RuntimeCard::Create();
        runtime->SetInfo(shown, 1, nullptr);
        // The chip's template must carry a BoardUnit beside its BoardUnitChip, as the pointer is
        // used directly. The unit gets its runtime card before the stats are shown.
        view->GetComponent<BoardUnit>()->runtimeCard = runtime;
        chip->ShowStats(card.atk, card.hp);
    }
    return root;
}

engine::Camera& MakeCamera(Canvas canvas) {
    engine::GameObject& object = BoardShapes::AddObject("RenderCamera", nullptr);
    object.GetTransform().SetPosition({0, 0, -100});
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // The orthographic size is half the visible height: a canvas 356 pixels high gives 178, so the
    // camera sees 356 units from bottom to top.
    camera.SetOrthographicSize(static_cast<float>(canvas.height) / 2);
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Zero alpha keeps the area around the card transparent in the PNG.
    camera.SetBackgroundColor(engine::Color{0, 0, 0, 0});
    // The camera stands 100 units in front of the origin, so a far plane at 200 leaves as much
    // depth behind the cards as before them.
    camera.SetFarClipPlane(200);
    // Only this layer is drawn. Anything meant for a picture must be on it, which is why
    // RecordMeshBake passes the same layer to its strip.
    camera.SetCullingMask(1u << BoardShapes::kBattleLayer);
    return camera;
}

// The picture goes to a scratch file first, then whole into its place.
bool SavePicture(const engine::Texture& picture, const std::filesystem::path& path, std::string& error) {
    // The scratch file lies beside its target: "a.png" is first written as ".capture-a.png". It is
    // removed on failure as well as on success.
    const std::filesystem::path scratch = path.parent_path() / (".capture-" + path.filename().string());
    if (!engine::PngWriter::Save(picture, scratch, error)) {
        Files::RemoveFile(scratch);
        return false;
    }
    // The bytes are in memory before the scratch file goes, so the atomic write below no longer
    // depends on it.
    const auto bytes = Files::ReadBytes(scratch);
    Files::RemoveFile(scratch);
    if (!bytes || !Files::WriteAtomically(path, *bytes)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
    if (!Files::MakeFolders(folder)) {
        error = "cannot make the folder " + folder.string();
        return false;
    }
    return true;
}

// Holds what CloseFrame needs to undo OpenFrame. The target is owned here, but the camera belongs
// to the scene and is only pointed to.
struct Frame {
    std::unique_ptr<engine::SoftwareRenderTarget> target;
    int previousWidth = 0;
    int previousHeight = 0;
    engine::Camera* camera = nullptr;
};

// The screen sized to the canvas and a camera over it, until the frame is closed.
std::optional<Frame> OpenFrame(Canvas canvas, std::string& error) {
    Frame frame;
    // The target comes first because it is the step that can fail: at that point neither the
    // screen nor the scene has been touched, and there is nothing to undo.
    frame.target = engine::SoftwareRenderTarget::Create(canvas.width, canvas.height, error);
    if (!frame.target) {
        return std::nullopt;
    }
    frame.previousWidth = engine::Screen::Width();
    frame.previousHeight = engine::Screen::Height();
    engine::Screen::SetSize(canvas.width, canvas.height);
    frame.camera = &MakeCamera(canvas);
    return frame;
}

// Call it once for each opened frame. The camera is switched off as well as destroyed, because
// destruction waits for the end of the engine frame and another frame may be opened before then.
void CloseFrame(Frame& frame) {
    frame.camera->GetGameObject().SetActive(false);
    engine::Destroy(&frame.camera->GetGameObject());
    engine::Screen::SetSize(frame.previousWidth, frame.previousHeight);
}

// Draws the scene as it stands now without stepping the engine, so the caller must have run the
// frames its objects need.
bool Capture(const Frame& frame, const std::filesystem::path& path, std::string& error) {
    engine::DrawList list;
    engine::RenderPipeline::BuildFrame(list);
    frame.target->Render(list);
    const auto picture = frame.target->ReadPixels(path.filename().string());
    if (!picture) {
        error = "cannot read the picture for " + path.string();
        return false;
    }
    return SavePicture(*picture, path, error);
}

// Named after its picture; shown until it has settled.
engine::GameObject& ShowcaseCard(const CardTable& card, CardCapturePass::Kind kind, const std::string& name) {
    // The card canvas is used even for chips, since the showcase records all its pictures through
    // one frame of that size.
    engine::GameObject& object = DrawCard(card, kind, CanvasOf(CardCapturePass::Kind::Card));
    object.SetName(name);
    return object;
}

// Every object of every group of the showcase that still lives.
void ForEachShown(const CardAnimationShowcase& showcase,
                  const std::function<void(engine::GameObject&)>& act) {
    for (const CardAnimationShowcase::Group* group :
         {&showcase._cardObj, &showcase._chipObj, &showcase._mcardObj, &showcase._mSampleObj}) {
        for (const auto& object : *group) {
            // A reference whose object has been destroyed gives null and is skipped.
            if (engine::GameObject* shown = object.Get()) {
                act(*shown);
            }
        }
    }
}

}  // namespace

// Thumbnails and full cards share a folder; the "_thumb" ending from FileNameOf keeps them from
// overwriting each other.
std::filesystem::path CardCapturePass::FolderOf(Kind kind) {
    return kind == Kind::Chip ? "Datas/Dummy/Chip" : "Datas/Dummy/CardImage";
}

std::string CardCapturePass::FileNameOf(const CardTable& card, Kind kind) {
    const std::string name = CardDescTable::ImageName(card.img, card.index);
    return name + (kind == Kind::Thumbnail ? "_thumb.png" : ".png");
}

std::vector<CardCapturePass::Job> CardCapturePass::Plan(const Table<CardTable>& cards, Kind kind) {
    std::vector<Job> jobs;
    for (const auto& [key, card] : cards) {
        // Units are drawn in all three kinds, magic cards in all but the chip, and other types
        // never.
        const bool drawable =
            card.type == CardType::unit || (card.type == CardType::magic && kind != Kind::Chip);
        if (card.img.empty() || !drawable) {
            continue;
        }
        const std::string fileName = FileNameOf(card, kind);
        // The name is built from table data, so it is checked before it is joined to the folder. A
        // bad name costs only its own card, not the whole pass.
        if (!Files::IsSafeFileName(fileName)) {
            engine::Debug::LogWarning("card " + std::to_string(key) + " skipped: its image name \"" +
                                      card.img + "\" would leave the output folder");
            continue;
        }
        jobs.push_back({key, fileName});
    }
    return jobs;
}

bool CardCapturePass::Run(const Table<CardTable>& cards, Kind kind, const std::filesystem::path& outputRoot,
                          const std::function<void()>& stepFrame, std::string& error) {
    const std::filesystem::path folder = outputRoot / FolderOf(kind);
    if (!MakeFolder(folder, error)) {
        return false;
    }
    const Canvas canvas = CanvasOf(kind);
    std::optional<Frame> frame = OpenFrame(canvas, error);
    if (!frame) {
        return false;
    }
    // Done before the first DrawCard, as chip views are instantiated by their template path.
    BattleScreen::RegisterChipTemplates();
    bool ok = true;
    for (const Job& job : Plan(cards, kind)) {
        // The job's index is a key that Plan took from this same table, so the lookup finds its
        // row.
        engine::GameObject& drawn = DrawCard(*cards.Find(job.index), kind, canvas);
        for (int i = 0; i < CardCapturePass::kSettleFrames; ++i) {
            stepFrame();
        }
        // The result is kept until the card has been removed; leaving the loop here on a failure
        // would leave the card in the scene.
        ok = Capture(*frame, folder / job.fileName, error);
        // Out of the next frames at once; the engine removes it at the end of the frame.
        drawn.SetActive(false);
        engine::Destroy(&drawn);
        if (!ok) {
            break;
        }
    }
    CloseFrame(*frame);
    return ok;
}

bool CardCapturePass::RecordShowcase(const Table<CardTable>& cards, const std::filesystem::path& outputRoot,
                                     float waitSeconds, const std::function<void()>& stepFrame,
                                     std::string& error) {
    const std::filesystem::path folder = outputRoot / "Showcase";
    if (!MakeFolder(folder, error)) {
        return false;
    }
    std::optional<Frame> frame = OpenFrame(CanvasOf(Kind::Card), error);
    if (!frame) {
        return false;
    }
    BattleScreen::RegisterChipTemplates();
    engine::GameObject& root = BoardShapes::AddObject("MakeCardAnimationFile", nullptr);
    CardAnimationShowcase& showcase = root.AddComponent<CardAnimationShowcase>();
    showcase._waitSec = waitSeconds;
    // The object's name doubles as its file name when the callback saves it. The prefix keeps
    // pictures of one unit apart, for example "card_abc_34.png" and "chip_abc_34.png".
    const auto add = [](CardAnimationShowcase::Group& group, const CardTable& card, Kind kind,
                        const char* prefix) {
        group.emplace_back(&ShowcaseCard(card, kind, prefix + FileNameOf(card, Kind::Card)));
    };
    // Planning for full cards gives both units and magic cards. Each unit is entered twice, once
    // as a card and once as a chip.
    for (const Job& job : Plan(cards, Kind::Card)) {
        const CardTable& card = *cards.Find(job.index);
        if (card.type == CardType::unit) {
            add(showcase._cardObj, card, Kind::Card, "card_");
            add(showcase._chipObj, card, Kind::Chip, "chip_");
        } else {
            add(showcase._mcardObj, card, Kind::Card, "magic_");
        }
    }
    // Plan leaves out player cards, so they are collected here with their own check of the file
    // name.
    for (const auto& [key, card] : cards) {
        if (card.type == CardType::player && Files::IsSafeFileName(FileNameOf(card, Kind::Card))) {
            add(showcase._mSampleObj, card, Kind::Card, "sample_");
        }
    }
    // The art masks itself only while shown, so every card settles before the showcase hides them.
    for (int i = 0; i < CardCapturePass::kSettleFrames; ++i) {
        stepFrame();
    }
    // Everything was visible while settling. From here on the showcase turns on one object at a
    // time, so each picture holds a single card.
    ForEachShown(showcase, [](engine::GameObject& object) { object.SetActive(false); });
    bool ok = true;
    // Runs inside stepFrame, right after the object is switched on. It holds references to locals
    // of this function, so the showcase must not play on after the return. Once a capture fails,
    // later ones are skipped and the first error is kept.
    showcase.SetShownCallback([&](engine::GameObject& shown) {
        if (ok) {
            ok = Capture(*frame, folder / shown.GetName(), error);
        }
    });
    for (void (CardAnimationShowcase::*group)() :
         {&CardAnimationShowcase::MakeCard, &CardAnimationShowcase::MakeChip,
          &CardAnimationShowcase::MakeMagicCard, &CardAnimationShowcase::MakeSampleCard}) {
        (showcase.*group)();
        // A Make call does nothing while a group is playing, so each group is played out before
        // the next is started. An empty group still takes its lead second. After a failure no more
        // frames are run.
        while (ok && showcase.IsPlaying()) {
            stepFrame();
        }
    }
    // The cards were made without a parent, so destroying the showcase's own object would not
    // remove them.
    ForEachShown(showcase, [](engine::GameObject& object) { engine::Destroy(&object); });
    root.SetActive(false);
    engine::Destroy(&root);
    CloseFrame(*frame);
    return ok;
}

bool CardCapturePass::RecordMeshBake(const std::filesystem::path& outputRoot,
                                     const std::function<void()>& stepFrame, std::string& error) {
    const std::filesystem::path folder = outputRoot / kMeshBakeFolder;
    if (!MakeFolder(folder, error)) {
        return false;
    }
    constexpr Canvas kCanvas{240, 240};
    std::optional<Frame> frame = OpenFrame(kCanvas, error);
    if (!frame) {
        return false;
    }
    // The strip's straight half runs along the bottom and its bent half up the right, both inside the canvas.
    engine::GameObject& strip = SkinnedStrip::Create({}, BoardShapes::kBattleLayer);
    // The camera sees from -120 to 120 on both axes, which puts the strip's origin 80 pixels from
    // the left and bottom edges.
    strip.GetTransform().SetPosition({-40, -40, 0});
    const std::string name = strip.GetName();
    stepFrame();
    bool ok = Capture(*frame, folder / (name + "_skinned.png"), error);
    // Baked only after the skinned picture is taken, since the copy appears in the same place and
    // would be drawn into it. Hiding the strip then leaves the copy alone for the second picture.
    engine::GameObject* baked = strip.AddComponent<BakeMesh>().vkMeshBake();
    strip.SetActive(false);
    // Tested together with ok so that the error of a failed first capture is not replaced by this
    // one.
    if (ok && !baked) {
        error = "the strip has no skinned mesh to bake";
        ok = false;
    }
    if (ok) {
        stepFrame();
        ok = Capture(*frame, folder / (name + "_baked.png"), error);
    }
    engine::Destroy(&strip);
    // Null when nothing was baked; otherwise the copy is a separate object and has to be removed
    // besides the strip.
    if (baked) {
        baked->SetActive(false);
        engine::Destroy(baked);
    }
    CloseFrame(*frame);
    return ok;
}
