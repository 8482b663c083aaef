/*
 * Packs sprite records into one texture, paints each sprite as a flat colour with its border
 * lines, and shares finished atlases by name. Build filters the records, picks a width from their
 * area and places them on shelves before it creates the texture, since the height is known only
 * then. The registry shares ownership, so an atlas dropped from it lives on while others hold it.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/WarnOnce.h"

namespace engine::ui {
namespace {

// One unpainted column to the right of each sprite and one row below it keep neighbours from
// touching.
constexpr int kPadding = 1;
constexpr int kMaxSide = 4096;

// The function static is built on first use, so registering also works from other static
// initialisers; std::less<> lets a string_view be looked up without making a string.
std::map<std::string, std::shared_ptr<const Atlas>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> atlases;
    return atlases;
}

// A light, saturated colour fixed by the name (FNV-1a), so the same sprite looks the same in every run.
Color NameColor(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 positive, so the hash does not depend on whether char is
        // signed.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    const auto channel = [hash](int shift) {
        return 0.35f + 0.6f * static_cast<float>((hash >> shift) & 0xFF) / 255.0f;
    };
    return {channel(0), channel(8), channel(16), 1};
}

int PowerOfTwoAtLeast(int value) {
    int side = 1;
    while (side < value) {
        side *= 2;
    }
    return side;
}

void PaintSprite(Texture& texture, const AtlasSpriteData& sprite) {
    const Color fill = NameColor(sprite.name);
    const Color line{fill.r * 0.4f, fill.g * 0.4f, fill.b * 0.4f, 1};
    // The lines lie on the border's inner edge, inside the border so that slicing never stretches them, two
    // pixels wide so that a picture drawn at half size still shows every side (a sliced sprite drawn smaller
    // widens its borders to keep them a device pixel wide).
    const int left = static_cast<int>(sprite.border.left);
    const int right = sprite.width - static_cast<int>(sprite.border.right);
    const int top = static_cast<int>(sprite.border.top);
    const int bottom = sprite.height - static_cast<int>(sprite.border.bottom);
    constexpr int kLineWidth = Atlas::kLineWidth;
    const auto within = [](int at, int from, int to) { return at >= from && at < to; };
    for (int y = 0; y < sprite.height; ++y) {
        for (int x = 0; x < sprite.width; ++x) {
            // A sprite 32 wide with borders of 6 has left 6 and right 26, so the lines cover
            // columns 4 and 5 and columns 26 and 27; a border of 0 draws none.
            const bool onLine = (left > 0 && within(x, left - kLineWidth, left)) ||
                                (right < sprite.width && within(x, right, right + kLineWidth)) ||
                                (top > 0 && within(y, top - kLineWidth, top)) ||
                                (bottom < sprite.height && within(y, bottom, bottom + kLineWidth));
            texture.SetPixel(sprite.x + x, sprite.y + y, onLine ? line : fill);
        }
    }
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Build(std::string name, std::span<const AtlasSpriteRecord> records) {
    Atlas built;
    built.mName = std::move(name);
    long long area = 0;
    int widest = 1;
    for (const AtlasSpriteRecord& record : records) {
        if (record.width <= 0 || record.height <= 0 || record.width > kMaxSide || record.height > kMaxSide) {
            Debug::LogWarning("Atlas \"" + built.mName + "\" refuses sprite \"" + record.name + "\" of " +
                              std::to_string(record.width) + " x " + std::to_string(record.height) +
                              " pixels");
            continue;
        }
        // The first record of a name wins. GetSprite answers an empty name with the first sprite,
        // so without the second test a later unnamed record would be dropped as a duplicate.
        if (built.GetSprite(record.name) && !record.name.empty()) {
            continue;
        }
        built.mSprites.push_back({record.name, 0, 0, record.width, record.height, record.border});
        // Summed in long long: sprites of the largest size take 4097 * 4097 each, and an int would
        // overflow at the 128th.
        area += static_cast<long long>(record.width + kPadding) * (record.height + kPadding);
        widest = std::max(widest, record.width + kPadding);
    }
    // Shelves, left to right and top to bottom, in record order.
    const int width =
        std::min(kMaxSide, PowerOfTwoAtLeast(std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))))));
    // Four sprites of 30 x 30 take 31 x 31 each, 3844 in all, whose root is 62, so the width is
    // 64: two fit on a shelf, the third starts at y 31 and the texture is 62 high.
    int x = 0;
    int y = 0;
    int shelf = 0;
    for (AtlasSpriteData& sprite : built.mSprites) {
        // The padding is left out of this test, so a sprite as wide as the texture still fits.
        if (x + sprite.width > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        sprite.x = x;
        sprite.y = y;
        x += sprite.width + kPadding;
        shelf = std::max(shelf, sprite.height + kPadding);
    }
    // With no sprite accepted this makes a 1 x 1 texture.
    auto texture = Texture::Create(built.mName, width, std::max(1, y + shelf));
    for (const AtlasSpriteData& sprite : built.mSprites) {
        PaintSprite(*texture, sprite);
    }
    texture->MarkChanged();
    built.mTexture = std::move(texture);
    return std::make_shared<Atlas>(std::move(built));
}

const AtlasSpriteData* Atlas::GetSprite(std::string_view name) const {
    if (name.empty()) {
        return mSprites.empty() ? nullptr : &mSprites.front();
    }
    const auto found = std::find_if(mSprites.begin(), mSprites.end(),
                                    [name](const AtlasSpriteData& sprite) { return sprite.name == name; });
    return found == mSprites.end() ? nullptr : &*found;
}

PictureUv Atlas::GetUv(const AtlasSpriteData& sprite) const {
    const float width = static_cast<float>(mTexture->GetWidth());
    const float height = static_cast<float>(mTexture->GetHeight());
    const float left = static_cast<float>(sprite.x);
    const float top = static_cast<float>(sprite.y);
    const float right = left + static_cast<float>(sprite.width);
    const float bottom = top + static_cast<float>(sprite.height);
    // The outer corners come first, then the corners of the area inside the borders, all as
    // fractions of the texture's size.
    return {{left / width, top / height},
            {right / width, bottom / height},
            {(left + sprite.border.left) / width, (top + sprite.border.top) / height},
            {(right - sprite.border.right) / width, (bottom - sprite.border.bottom) / height}};
}

void Atlas::Register(std::shared_ptr<const Atlas> atlas) {
    if (atlas) {
        // std::move is only a cast, so the name is read before the assignment empties the pointer;
        // an atlas already held under that name is replaced.
        Registry()[atlas->GetName()] = std::move(atlas);
    }
}

void Atlas::Unregister(std::string_view name) {
    if (const auto found = Registry().find(name); found != Registry().end()) {
        Registry().erase(found);
    }
}

std::shared_ptr<const Atlas> Atlas::Find(std::string_view name) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) {
        WarnOnce::Warn("atlas", name);
        return nullptr;
    }
    return found->second;
}

}  // namespace engine::ui
