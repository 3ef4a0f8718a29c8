// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Bitmap.h"
#include "gdi/Canvas.h"
#include "gdi/PixelSet.h"
#include "gdi/Rect.h"
#include "vcl/TBrush.h"
#include "vcl/TPen.h"

#include <functional>
#include <span>

namespace vcl {

// The drawing surface of one bitmap, with the pixel rules of gdi::Canvas.
class TCanvas : public TObject {
public:
    explicit TCanvas(gdi::Bitmap& bitmap);

    TBrush* Brush() { return &m_brush; }
    TPen* Pen() { return &m_pen; }
    gdi::Point PenPos() const { return m_canvas.PenPosition(); }

    void Rectangle(int X1, int Y1, int X2, int Y2) { m_canvas.Rectangle(X1, Y1, X2, Y2); }
    void FillRect(int X1, int Y1, int X2, int Y2) { m_canvas.FillRect(X1, Y1, X2, Y2); }
    void MoveTo(int X, int Y) { m_canvas.MoveTo(X, Y); }
    void LineTo(int X, int Y) { m_canvas.LineTo(X, Y); }
    // Lights every pixel of the set, which has the bitmap's size, as LineTo lights a line's.
    void DrawPixels(const gdi::PixelSet& Pixels) { m_canvas.DrawPixels(Pixels); }
    // Lines from each point to the next, each lit as LineTo lights it; the pen position stays.
    void Polyline(std::span<const gdi::Point> Points) { m_canvas.Polyline(Points); }
    void Refresh() { m_canvas.Refresh(); }

    // The bitmap's bounds, outside which everything is clipped.
    gdi::Rect ClipRect() const { return m_canvas.Bounds(); }

    // The colour at (X, Y), or -1 outside the bitmap.
    TColor Pixels(int X, int Y)
    {
        m_canvas.Settle();
        const gdi::Bitmap& bitmap = m_canvas.Target();
        return bitmap.Contains(X, Y) ? RGBToColor(bitmap.Pixel(X, Y)) : -1;
    }

    // Writes what the canvas owes, so that the bitmap holds the picture drawn (gdi::Canvas::Settle).
    void Settle() { m_canvas.Settle(); }
    // The bitmap for writing pixels past the canvas (gdi::Canvas::Unlisted).
    gdi::Bitmap& Unlisted() { return m_canvas.Unlisted(); }

    // OnChange hears of the first change after the owner has marked the earlier ones seen.
    void SetOnChange(std::function<void()> handler) { m_canvas.SetChangeHandler(std::move(handler)); }
    void MarkChangesSeen() { m_canvas.MarkChangesSeen(); }

private:
    gdi::Canvas m_canvas;
    TBrush m_brush;
    TPen m_pen;
};

}
