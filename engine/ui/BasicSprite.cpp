/*
 * The setters store a drawing option and mark the widget changed when the value really differs.
 * FillPicture turns those options into quads: it takes the rectangle from GetDrawingDimensions,
 * adds one quad or lets FillSliced add up to nine, then mirrors the uv of the vertices it has just
 * added. Borders reach it in local units, while InsetByBorder works in texture pixels.
 */
#include "engine/ui/BasicSprite.h"

#include <algorithm>
#include <utility>

namespace engine::ui {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Keeps two opposite borders within the length, shrinking both alike.
void FitBorders(float& first, float& second, float length) {
    // Borders of 30 and 10 in a length of 20 get scale 0.5 and become 15 and 5, leaving no middle.
    // A negative length counts as zero, and the test for a positive total keeps the division
    // defined.
    const float total = first + second;
    if (total > length && total > 0) {
        const float scale = std::max(length, 0.0f) / total;
        first *= scale;
        second *= scale;
    }
}

}  // namespace

void BasicSprite::SetType(Type type) {
    if (type != mType) {
        mType = type;
        MarkAsChanged();
    }
}

void BasicSprite::SetFlip(Flip flip) {
    if (flip != mFlip) {
        mFlip = flip;
        MarkAsChanged();
    }
}

void BasicSprite::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so asking a full sprite for 1.5 changes nothing and
    // triggers no refill.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != mFillAmount) {
        mFillAmount = amount;
        MarkAsChanged();
    }
}

void BasicSprite::SetFillCenter(bool fill) {
    if (fill != mFillCenter) {
        mFillCenter = fill;
        MarkAsChanged();
    }
}

void BasicSprite::SetDrawRegion(LocalRect region) {
    // Each edge is clamped on its own and the order is not enforced: a left edge beyond the right
    // one gives a negative width, for which no quad is added.
    region = {std::clamp(region.left, 0.0f, 1.0f), std::clamp(region.bottom, 0.0f, 1.0f),
              std::clamp(region.right, 0.0f, 1.0f), std::clamp(region.top, 0.0f, 1.0f)};
    if (region != mDrawRegion) {
        mDrawRegion = region;
        MarkAsChanged();
    }
}

LocalRect BasicSprite::GetDrawingDimensions() const {
    const LocalRect rect = GetPictureRect();
    // A rectangle from 0 to 200 with a region from 0.25 to 0.75 is drawn from 50 to 150.
    return {Lerp(rect.left, rect.right, mDrawRegion.left), Lerp(rect.bottom, rect.top, mDrawRegion.bottom),
            Lerp(rect.left, rect.right, mDrawRegion.right), Lerp(rect.bottom, rect.top, mDrawRegion.top)};
}

PictureUv BasicSprite::InsetByBorder(Vector2 uvMin, Vector2 uvMax, SpriteBorder border,
                                     const Texture& texture) {
    const float width = static_cast<float>(texture.GetWidth());
    const float height = static_cast<float>(texture.GetHeight());
    // As v runs down, the top border moves the smaller v and the bottom border the larger. A left
    // border of 10 pixels in a texture 100 wide moves the inner edge by 0.1.
    return {uvMin,
            uvMax,
            {uvMin.x + border.left / width, uvMin.y + border.top / height},
            {uvMax.x - border.right / width, uvMax.y - border.bottom / height}};
}

void BasicSprite::FillPicture(WidgetGeometry& geometry, const PictureUv& uv, SpriteBorder border) const {
    const bool flipX = mFlip == Flip::Horizontally || mFlip == Flip::Both;
    const bool flipY = mFlip == Flip::Vertically || mFlip == Flip::Both;
    if (flipX) {
        std::swap(border.left, border.right);
    }
    if (flipY) {
        std::swap(border.bottom, border.top);
    }
    // Geometry may already hold vertices; the mirroring below starts here so that those keep their
    // uv.
    const std::size_t first = geometry.VertexCount();
    LocalRect rect = GetDrawingDimensions();
    if (mType == Type::Sliced) {
        FillSliced(geometry, rect, uv, border);
    } else {
        Vector2 uvMax = uv.outerMax;
        if (mType == Type::Filled) {
            // Cutting rectangle and uv by the same fraction crops the picture instead of squeezing
            // it: at 0.25, a width of 200 draws 50 units with a quarter of the uv range. At 0 the
            // width is zero and no quad is added.
            rect.right = Lerp(rect.left, rect.right, mFillAmount);
            uvMax.x = Lerp(uv.outerMin.x, uv.outerMax.x, mFillAmount);
        }
        if (rect.Width() > 0 && rect.Height() > 0) {
            geometry.AddQuad({rect.left, rect.bottom}, {rect.right, rect.top}, uv.outerMin, uvMax,
                             Color::White());
        }
    }
    // Mirror the picture inside its own part of the texture.
    for (std::size_t i = first; i < geometry.VertexCount(); ++i) {
        // Reflects about the middle of the outer range: between 0.2 and 0.6, a u of 0.2 becomes
        // 0.6 and 0.3 becomes 0.5.
        Vector2& point = geometry.uvs[i];
        if (flipX) {
            point.x = uv.outerMin.x + uv.outerMax.x - point.x;
        }
        if (flipY) {
            point.y = uv.outerMin.y + uv.outerMax.y - point.y;
        }
    }
}

void BasicSprite::FillSliced(WidgetGeometry& geometry, const LocalRect& rect, const PictureUv& uv,
                             SpriteBorder border) const {
    FitBorders(border.left, border.right, rect.Width());
    FitBorders(border.bottom, border.top, rect.Height());
    // Column edges: a rectangle from 0 to 100 with borders 10 and 20 gives 0, 10, 80, 100. A zero
    // border repeats an edge, and the loop skips that empty column.
    const float xs[4] = {rect.left, rect.left + border.left, rect.right - border.right, rect.right};
    const float ys[4] = {rect.bottom, rect.bottom + border.bottom, rect.top - border.top, rect.top};
    const float us[4] = {uv.outerMin.x, uv.innerMin.x, uv.innerMax.x, uv.outerMax.x};
    // v runs down the texture while y runs up the widget.
    const float vs[4] = {uv.outerMax.y, uv.innerMax.y, uv.innerMin.y, uv.outerMin.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if ((row == 1 && column == 1 && !mFillCenter) || xs[column + 1] <= xs[column] ||
                ys[row + 1] <= ys[row]) {
                continue;
            }
            // The larger row index holds the smaller v, so the uv corners go in as minimum then
            // maximum, as for the single quad.
            geometry.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row + 1]},
                             {us[column + 1], vs[row]}, Color::White());
        }
    }
}

}  // namespace engine::ui
