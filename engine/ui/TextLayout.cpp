/*
 * Breaks styled text into lines in one pass. Build feeds each character to a LineBreaker, which
 * appends glyphs straight into the layout and, when a line overflows, moves the glyphs after the
 * last break chance down to a new line. Finish records the width of the line still open, so it has
 * to follow the last Add. PrintedSize then needs only the recorded widths and the line height.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {
namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

class LineBreaker {
public:
    LineBreaker(TextLayout& layout, FontBackend& fonts, std::string_view font, float maxWidth, int maxLines)
        : mLayout(layout), mFonts(fonts), mFont(font), mMaxWidth(maxWidth), mMaxLines(maxLines) {}

    void Add(const StyledChar& c) {
        if (mStopped) {
            return;
        }
        if (c.codePoint == U'\n') {
            EndLine(mLayout.glyphs.size());
            return;
        }
        if (c.codePoint == U'\r') {
            return;
        }
        const bool space = IsSpace(c.codePoint);
        const bool wide = NullFontBackend::IsWide(c.codePoint);
        if (wide) {
            // A wide character may start a line, so there is a break chance before it as well as
            // the one set after it below.
            mBreakAt = mLayout.glyphs.size();
        }
        const float advance = mFonts.GetAdvance(mFont, mLayout.fontSize, c.codePoint);
        // The last condition lets the first glyph of a line in even when it alone is wider than
        // the limit; otherwise it would end empty lines.
        if (mMaxWidth > 0 && mPenX + advance > mMaxWidth && mLayout.glyphs.size() > mLineStart) {
            // A space that does not fit ends the line and is dropped, so the next line does not
            // start with it.
            if (space) {
                EndLine(mLayout.glyphs.size());
                return;
            }
            // With width 50 and advances of 10, "ab cdef" overflows at 'e' with mBreakAt 3: 'c'
            // and 'd' move from x 30 and 40 to 0 and 10, and 'e' lands at 20.
            EndLine(mBreakAt > mLineStart ? mBreakAt : mLayout.glyphs.size());
            if (mStopped) {
                return;
            }
        }
        mLayout.glyphs.push_back({c.codePoint, c.tint, mPenX, mLine});
        mAdvances.push_back(advance);
        mPenX += advance;
        if (space || wide) {
            mBreakAt = mLayout.glyphs.size();
        }
    }

    void Finish() {
        if (!mStopped) {
            mLayout.lineWidths.push_back(LineWidth(mLineStart, mLayout.glyphs.size()));
        }
    }

private:
    // Ends the line before glyph `at`; the glyphs from there move to the next line.
    void EndLine(std::size_t at) {
        mLayout.lineWidths.push_back(LineWidth(mLineStart, at));
        if (mMaxLines > 0 && static_cast<int>(mLayout.lineWidths.size()) >= mMaxLines) {
            // Whatever was already placed past the break is cut too, so the last kept line ends at
            // a break chance if it had one.
            mLayout.glyphs.resize(at);
            mAdvances.resize(at);
            mLayout.complete = false;
            mStopped = true;
            return;
        }
        ++mLine;
        const float shift = at < mLayout.glyphs.size() ? mLayout.glyphs[at].x : 0;
        // Stays 0 when no glyph moves; otherwise the loop leaves the pen just after the last moved
        // glyph.
        mPenX = 0;
        for (std::size_t i = at; i < mLayout.glyphs.size(); ++i) {
            mLayout.glyphs[i].x -= shift;
            mLayout.glyphs[i].line = mLine;
            mPenX = mLayout.glyphs[i].x + mAdvances[i];
        }
        mLineStart = at;
        mBreakAt = at;
    }

    // Trailing spaces do not count.
    float LineWidth(std::size_t begin, std::size_t end) const {
        while (end > begin && IsSpace(mLayout.glyphs[end - 1].codePoint)) {
            --end;
        }
        return end > begin ? mLayout.glyphs[end - 1].x + mAdvances[end - 1] : 0;
    }

    TextLayout& mLayout;
    FontBackend& mFonts;
    std::string_view mFont;
    float mMaxWidth;
    int mMaxLines;
    // Runs parallel to mLayout.glyphs, so both must grow and shrink together.
    std::vector<float> mAdvances;
    float mPenX = 0;
    int mLine = 0;
    std::size_t mLineStart = 0;
    // Index of the glyph that would start the next line; equal to mLineStart while the current
    // line has no break chance.
    std::size_t mBreakAt = 0;
    bool mStopped = false;
};

}  // namespace

Vector2 TextLayout::PrintedSize() const {
    const float width = lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
    return {width, lineHeight * static_cast<float>(lineWidths.size())};
}

TextLayout TextLayout::Build(const std::vector<StyledChar>& text, FontBackend& fonts, std::string_view font,
                             int size, float maxWidth, int maxLines) {
    TextLayout layout;
    layout.fontSize = size;
    layout.lineHeight = fonts.GetLineHeight(font, size);
    // Without this return, Finish would record one line of width 0 and empty text would be one
    // line high.
    if (text.empty()) {
        return layout;
    }
    LineBreaker breaker(layout, fonts, font, maxWidth, maxLines);
    for (const StyledChar& c : text) {
        breaker.Add(c);
    }
    breaker.Finish();
    return layout;
}

}  // namespace engine::ui
