// SPDX-License-Identifier: MIT
// The window moved to a monitor of another resolution, as Windows tells it with WM_DPICHANGED: laid
// out again as a start at that resolution lays it out, in the place Windows suggests, its picture
// drawn again at its new size with the triangle scaled as the picture is.

#include "Win32Fixture.h"
#include "vcl/TFormLayout.h"
#include "vcl/TScreen.h"

#include <uxtheme.h>

#include <algorithm>
#include <string>

namespace {

class Win32Resolution : public Win32Window {
protected:
    void SetUp() override
    {
        Win32Window::SetUp();
        // Room for the layout at any resolution the tests move to.
        m_widgets->workArea = {0, 0, 4000, 3000};
    }

    void MoveToResolution(int pixelsPerInch, RECT suggested) const
    {
        SendMessageW(
            form, WM_DPICHANGED, MAKEWPARAM(pixelsPerInch, pixelsPerInch), reinterpret_cast<LPARAM>(&suggested));
        Pump(std::chrono::milliseconds(100));
    }

    // The layout a start on that screen gives.
    vcl::TFormLayout StartLayout(int pixelsPerInch) const
    {
        vcl::TScreen screen = vcl::ScreenAt(*m_widgets, 0, 0);
        screen.PixelsPerInch = pixelsPerInch;
        return vcl::LayoutFor(Form1->StoredLayout(), *Form1->Font(), screen);
    }

    static RECT ClientBoxOf(HWND window)
    {
        RECT box {};
        GetWindowRect(window, &box);
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&box), 2);
        return box;
    }
};

TEST_F(Win32Resolution, LaysTheFormOutAsAStartThereInTheSuggestedPlace)
{
    SetWindowTextW(editor, L"4");
    const vcl::TFormLayout expected = StartLayout(144);
    ASSERT_GT(expected.TextHeight, 13) << "no larger text at 144 dpi";
    const RECT suggested {40, 30, 40 + 993, 30 + 927};
    MoveToResolution(144, suggested);

    const vcl::TFormLayout layout = Form1->Layout();
    EXPECT_EQ(layout.Face, expected.Face);
    EXPECT_EQ(layout.PixelsPerInch, expected.PixelsPerInch);
    EXPECT_EQ(layout.TextHeight, expected.TextHeight);
    EXPECT_EQ(layout.MinimumClientWidth, expected.MinimumClientWidth);
    EXPECT_EQ(layout.MinimumClientHeight, expected.MinimumClientHeight);
    EXPECT_EQ(layout.Controls, expected.Controls);

    // The window takes the suggested place, grown where the layout needs a larger client area.
    RECT outer {};
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.left, suggested.left);
    EXPECT_EQ(outer.top, suggested.top);
    RECT client {};
    GetClientRect(form, &client);
    EXPECT_GE(client.right, expected.MinimumClientWidth);
    EXPECT_GE(client.bottom, expected.MinimumClientHeight);
    EXPECT_EQ(outer.right - outer.left,
        std::max<LONG>(
            suggested.right - suggested.left, expected.MinimumClientWidth + (outer.right - outer.left) - client.right));

    // Each window is where the layout puts it, the edit box in the new font.
    const gdi::Rect picture = expected.Controls[0].Bounds;
    const RECT shownPicture = ClientBoxOf(image);
    EXPECT_EQ(shownPicture.right - shownPicture.left, picture.Width());
    EXPECT_EQ(shownPicture.bottom - shownPicture.top, picture.Height());
    const gdi::Rect box = expected.Controls[2].Bounds;
    const RECT shownArrows = ClientBoxOf(arrows);
    EXPECT_EQ(shownArrows.right, box.right);
    EXPECT_EQ(shownArrows.right - shownArrows.left, expected.Controls[2].ArrowWidth);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(editor, WM_GETFONT, 0, 0)),
        static_cast<vcl::Win32Form*>(Form1->FormPeer())->Font());

    // The picture is made anew at its size and drawn at the depth the box holds: its frame on the new
    // edges, the triangle scaled with it.
    const gdi::Bitmap* drawn = Form1->Image1->Picture();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Width(), picture.Width());
    EXPECT_EQ(drawn->Height(), picture.Height());
    EXPECT_EQ(TargetDepth, 4);
    EXPECT_TRUE(ShowsPicture(Shown()));
}

// The window's small and large icons are the executable's images of their sizes at the resolution:
// 16 and 32 pixels at 96 dpi, 20 and 40 at 120, 24 and 48 at 144.
TEST_F(Win32Resolution, IconsHaveTheSizesOfTheResolution)
{
    const auto size = [&](WPARAM which) {
        ICONINFO info {};
        const auto icon = reinterpret_cast<HICON>(SendMessageW(form, WM_GETICON, which, 0));
        if (!icon || !GetIconInfo(icon, &info))
            return 0;
        BITMAP bitmap {};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        return int(bitmap.bmWidth);
    };
    EXPECT_EQ(size(ICON_SMALL), 16);
    EXPECT_EQ(size(ICON_BIG), 32);
    for (const int pixelsPerInch : {120, 144}) {
        MoveToResolution(pixelsPerInch, {0, 0, 1200, 1100});
        EXPECT_EQ(size(ICON_SMALL), 16 * pixelsPerInch / 96) << pixelsPerInch;
        EXPECT_EQ(size(ICON_BIG), 32 * pixelsPerInch / 96) << pixelsPerInch;
    }
}

// There and back, 96 to 144 dpi and again to 96, in the visual style and in the classic look: the
// window takes the size Windows suggests, its least size is the new resolution's, and every window's
// painting is the one a repaint from scratch gives, with nothing left of the other resolution's.
TEST_F(Win32Resolution, ThereAndBackLeavesNothingOfTheOtherResolution)
{
    for (const bool classic : {false, true}) {
        if (classic) {
            for (HWND window : {form, arrows, editor})
                SetWindowTheme(window, L" ", L" ");
            Pump(std::chrono::milliseconds(100));
        }
        SetWindowTextW(editor, L"3");
        for (const int pixelsPerInch : {144, 96, 144, 96}) {
            const vcl::TFormLayout expected = StartLayout(pixelsPerInch);
            const RECT suggested {100, 80, 100 + expected.Bounds.Width(), 80 + expected.Bounds.Height()};
            MoveToResolution(pixelsPerInch, suggested);
            const std::string at = std::to_string(pixelsPerInch) + " dpi" + (classic ? ", classic" : "");

            RECT outer {};
            GetWindowRect(form, &outer);
            RECT client {};
            GetClientRect(form, &client);
            const LONG frameWidth = (outer.right - outer.left) - client.right;
            const LONG frameHeight = (outer.bottom - outer.top) - client.bottom;
            EXPECT_EQ(outer.right - outer.left,
                std::max<LONG>(suggested.right - suggested.left, expected.MinimumClientWidth + frameWidth))
                << at;
            EXPECT_EQ(outer.bottom - outer.top,
                std::max<LONG>(suggested.bottom - suggested.top, expected.MinimumClientHeight + frameHeight))
                << at;
            MINMAXINFO limits {};
            SendMessageW(form, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
            EXPECT_EQ(limits.ptMinTrackSize.x, expected.MinimumClientWidth + frameWidth) << at;
            EXPECT_EQ(limits.ptMinTrackSize.y, expected.MinimumClientHeight + frameHeight) << at;

            for (HWND window : {form, arrows, image}) {
                RECT box {};
                GetClientRect(window, &box);
                const gdi::Bitmap shown = Grab(window, box);
                RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                Pump(std::chrono::milliseconds(50));
                EXPECT_TRUE(SamePicture(shown, Grab(window, box))) << at << ", window " << window;
            }
            EXPECT_TRUE(ShowsPicture(Shown())) << at;
        }
    }
}

TEST_F(Win32Resolution, BackAtTheStoredResolutionTheStoredLayoutReturns)
{
    MoveToResolution(192, {0, 0, 1324, 1236});
    MoveToResolution(96, {299, 114, 299 + 662, 114 + 618});
    const vcl::TFormLayout layout = Form1->Layout();
    EXPECT_EQ(layout.Controls, Form1->StoredLayout().Controls);
    EXPECT_EQ(layout.TextHeight, StartLayout(96).TextHeight);
    RECT outer {};
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.left, 299);
    EXPECT_EQ(outer.top, 114);
    EXPECT_EQ(Form1->Image1->Picture()->Width(), 653);
    EXPECT_TRUE(ShowsPicture(Shown()));
}

}
