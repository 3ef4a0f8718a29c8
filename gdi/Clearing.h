// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"
#include "gdi/Point.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace gdi {

class Bitmap;

// A clearing of a whole bitmap, which its canvas owes until the pixels are next read or written, so
// that a drawing that writes every pixel anyway can take it over and write each pixel once.
//
// The lines drawn over a written clearing may be listed while they are few. As long as nothing else was
// written since, the next clearing of the same inside colour writes only their pixels and the frame.
class Clearing {
public:
    // The outermost columns and rows in frame, every other pixel in inside.
    struct Fill {
        Color inside;
        Color frame;
    };

    explicit Clearing(Bitmap& bitmap);

    [[nodiscard]] bool Owes() const { return m_owed.has_value(); }
    // Owes this fill in place of whatever the pixels hold.
    void Owe(const Fill& fill) { m_owed = fill; }
    void Settle()
    {
        if (m_owed)
            Write();
    }
    // Hands the owed fill, if there is one, to a caller that writes every pixel itself straight after;
    // no list names them.
    [[nodiscard]] std::optional<Fill> Take();
    // Writes the owed fill, if there is one, for a caller about to write pixels that no list names.
    void EndList();
    // Lists the lines from each point to the next drawn since the fill was written, by the pixels
    // ForEachLinePixel gives them. A line past the list's room ends the list.
    void List(std::span<const Point> polyline);

private:
    struct Line {
        Point from;
        Point to;
    };

    void Write();
    void Forget();
    void WriteFrame(Color color);

    Bitmap& m_bitmap;
    std::optional<Fill> m_owed;
    // While known, the pixels hold this fill with only the listed lines over it.
    std::optional<Fill> m_written;
    std::vector<Line> m_lines;
    std::size_t m_listedPixels = 0;
};

}
