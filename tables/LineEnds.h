#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// Finds the line ends (CR or LF) of a text in order. Each kind is searched again only once the lines have
// passed its last find: a text of one kind of line end is never searched to its end once per line.
class LineEnds {
public:
    explicit LineEnds(std::string_view text) : mText(text), mNextLf(Find('\n', 0)), mNextCr(Find('\r', 0)) {}

    // The first CR or LF at or after `from`, or the text's size when there is none.
    std::size_t Next(std::size_t from) {
        if (mNextLf < from)
            mNextLf = Find('\n', from);
        if (mNextCr < from)
            mNextCr = Find('\r', from);
        return std::min(mNextLf, mNextCr);
    }

private:
    std::size_t Find(char end, std::size_t from) const {
        if (from >= mText.size())
            return mText.size();
        const void* found = std::memchr(mText.data() + from, end, mText.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - mText.data())
                     : mText.size();
    }

    std::string_view mText;
    std::size_t mNextLf;
    std::size_t mNextCr;
};
