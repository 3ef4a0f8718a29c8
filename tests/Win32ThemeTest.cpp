// SPDX-License-Identifier: MIT
// The spin box's arrows and the button as painted in each state: in the system's visual style, as the
// style itself draws those parts, and in the classic look once a window's theme is turned off.

#include "Win32Fixture.h"

#include <uxtheme.h>
#include <vssym32.h>

namespace {

// Checks the painted button and spin arrows against reference pictures drawn off screen through
// the system's own drawing calls. Each test puts a control into a state with the real pointer or
// with mouse messages, pumps messages so that the repaint happens, then grabs the screen and
// compares it. The reference helpers lay down the form's background and leave the part itself to a
// callback, so the themed and classic tests share them. The pointer's position outlives a test, so
// each one moves it away before its first grab.
class Win32Look : public Win32Window {
protected:
    // The cast is unchecked: the form's peer has to be a Win32Form.
    HBRUSH Background() const { return static_cast<vcl::Win32Form*>(Form1->FormPeer())->Background(); }

    // In the form's client coordinates, since the button is painted on the form and has no window
    // of its own. Right and bottom are exclusive: left 10 and width 50 give 10 to 60.
    RECT ButtonBox() const
    {
        const vcl::TSpeedButton* button = Form1->SpeedButton1;
        return {button->Left(), button->Top(), button->Left() + button->Width(), button->Top() + button->Height()};
    }

    // The real pointer moves to a point of a window's client area, and the window hears of it; Wine
    // looks for the pointer's leaving a window on a timer of the hover time, 400 ms.
    static void PointAt(HWND window, POINT at)
    {
        // Converts the local copy in place, as SetCursorPos takes screen coordinates.
        ClientToScreen(window, &at);
        SetCursorPos(at.x, at.y);
        // Longer than the 400 ms timer, so a hot state left behind is gone before the caller
        // grabs.
        Pump(std::chrono::milliseconds(600));
    }

    void PointAway() const { PointAt(image, {20, 20}); }

    // The button's left edge, three columns wide, where its caption never reaches.
    static gdi::Bitmap Edge(const gdi::Bitmap& face)
    {
        // The reference faces carry no caption, so whole faces could not match. The face must be
        // at least three pixels wide.
        gdi::Bitmap edge(3, face.Height());
        for (int y = 0; y < face.Height(); ++y) {
            for (int x = 0; x < 3; ++x)
                edge.SetPixel(x, y, face.Pixel(x, y));
        }
        return edge;
    }

    gdi::Bitmap ButtonFace(const std::function<void(HDC, RECT&)>& draw) const
    {
        const RECT box = ButtonBox();
        return Drawn(box.right - box.left, box.bottom - box.top, [&](HDC context) {
            RECT face {0, 0, box.right - box.left, box.bottom - box.top};
            // Filled first, because a themed part may leave pixels such as its corners
            // transparent.
            FillRect(context, &face, Background());
            draw(context, face);
        });
    }

    gdi::Bitmap ArrowsFace(const std::function<void(HDC, RECT&, RECT&)>& draw) const
    {
        RECT client {};
        GetClientRect(arrows, &client);
        return Drawn(client.right, client.bottom, [&](HDC context) {
            FillRect(context, &client, Background());
            RECT up = client;
            // Integer division gives the lower arrow the spare row: a height of 23 splits into
            // rows 0 to 10 and 11 to 22.
            up.bottom = client.bottom / 2;
            RECT down = client;
            down.top = up.bottom;
            draw(context, up, down);
        });
    }

    gdi::Bitmap ShownArrows() const
    {
        RECT client {};
        GetClientRect(arrows, &client);
        return Grab(arrows, client);
    }
};

TEST_F(Win32Look, ButtonIsDrawnInTheVisualStyleNormalHotAndPressed)
{
    // Null when no visual style is active, and then there is nothing to compare with.
    HTHEME theme = OpenThemeData(form, L"BUTTON");
    ASSERT_NE(theme, nullptr) << "no visual style is on";
    // Uses the theme handle by reference, so it may be called only until CloseThemeData.
    const auto styled = [&](int state) {
        return Edge(ButtonFace([&](HDC context, RECT& face) {
            DrawThemeBackground(theme, context, BP_PUSHBUTTON, state, &face, nullptr);
        }));
    };
    // Otherwise the states below would be told apart by nothing.
    ASSERT_FALSE(SamePicture(styled(PBS_HOT), styled(PBS_NORMAL)));
    ASSERT_FALSE(SamePicture(styled(PBS_PRESSED), styled(PBS_HOT)));
    const RECT box = ButtonBox();
    const POINT centre {(box.left + box.right) / 2, (box.top + box.bottom) / 2};

    PointAway();
    const gdi::Bitmap normal = Grab(form, box);
    EXPECT_TRUE(SamePicture(Edge(normal), styled(PBS_NORMAL))) << "normal";

    PointAt(form, centre);
    EXPECT_TRUE(SamePicture(Edge(Grab(form, box)), styled(PBS_HOT))) << "hot";

    SendMessageW(form, WM_LBUTTONDOWN, MK_LBUTTON, At(centre.x, centre.y));
    Pump(std::chrono::milliseconds(50));
    // Kept whole, so that it can also be compared with the normal face, caption included.
    const gdi::Bitmap pressed = Grab(form, box);
    EXPECT_TRUE(SamePicture(Edge(pressed), styled(PBS_PRESSED))) << "pressed";
    EXPECT_FALSE(SamePicture(pressed, normal)) << "pressed looks as normal";
    SendMessageW(form, WM_LBUTTONUP, 0, At(centre.x, centre.y));

    // Away from it again, it is normal again.
    PointAway();
    EXPECT_TRUE(SamePicture(Grab(form, box), normal));
    CloseThemeData(theme);
}

TEST_F(Win32Look, ArrowsAreDrawnInTheVisualStyleNormalHotAndPressed)
{
    HTHEME theme = OpenThemeData(arrows, L"SPIN");
    ASSERT_NE(theme, nullptr) << "no visual style is on";
    const auto styled = [&](int up, int down) {
        return ArrowsFace([&](HDC context, RECT& upBox, RECT& downBox) {
            DrawThemeBackground(theme, context, SPNP_UP, up, &upBox, nullptr);
            DrawThemeBackground(theme, context, SPNP_DOWN, down, &downBox, nullptr);
        });
    };
    RECT client {};
    GetClientRect(arrows, &client);
    const POINT upper {client.right / 2, client.bottom / 4};
    const POINT lower {client.right / 2, client.bottom * 3 / 4};
    ASSERT_FALSE(SamePicture(styled(UPS_HOT, DNS_NORMAL), styled(UPS_NORMAL, DNS_NORMAL)));
    ASSERT_FALSE(SamePicture(styled(UPS_NORMAL, DNS_PRESSED), styled(UPS_NORMAL, DNS_HOT)));

    PointAway();
    const gdi::Bitmap normal = ShownArrows();
    EXPECT_TRUE(SamePicture(normal, styled(UPS_NORMAL, DNS_NORMAL))) << "normal";
    PointAt(arrows, upper);
    EXPECT_TRUE(SamePicture(ShownArrows(), styled(UPS_HOT, DNS_NORMAL))) << "up hot";
    PointAt(arrows, lower);
    EXPECT_TRUE(SamePicture(ShownArrows(), styled(UPS_NORMAL, DNS_HOT))) << "down hot";

    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, At(lower.x, lower.y));
    Pump(std::chrono::milliseconds(50));
    const gdi::Bitmap pressed = ShownArrows();
    EXPECT_TRUE(SamePicture(pressed, styled(UPS_NORMAL, DNS_PRESSED))) << "down pressed";
    EXPECT_FALSE(SamePicture(pressed, normal)) << "pressed looks as normal";
    SendMessageW(arrows, WM_LBUTTONUP, 0, At(lower.x, lower.y));
    EXPECT_TRUE(
        PumpUntil([&] { return SamePicture(ShownArrows(), styled(UPS_NORMAL, DNS_HOT)); }, std::chrono::seconds(5)))
        << "down hot again once let go";

    // The up arrow held, as a pen's tap presses it without a move before, while the pointer was last
    // over the down arrow: the down arrow is not hot while the other is held.
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, At(upper.x, upper.y));
    const gdi::Bitmap held = styled(UPS_PRESSED, DNS_NORMAL);
    ASSERT_FALSE(SamePicture(styled(UPS_PRESSED, DNS_HOT), held));
    PumpUntil([&] { return SamePicture(ShownArrows(), held); }, std::chrono::seconds(5));
    EXPECT_TRUE(SamePicture(ShownArrows(), held)) << "up pressed, down not hot";
    SendMessageW(arrows, WM_LBUTTONUP, 0, At(upper.x, upper.y));
    CloseThemeData(theme);
}

// With the theme off for their windows, the classic raised faces and arrows of Windows 2000 are drawn.
TEST_F(Win32Look, ClassicLookWhereTheThemeIsOff)
{
    // A blank name matches no theme section, which turns the style off for that window alone, so
    // the arrows need their own call.
    SetWindowTheme(form, L" ", L" ");
    SetWindowTheme(arrows, L" ", L" ");
    PointAway();
    const RECT box = ButtonBox();
    const auto classic = [&](UINT state) {
        return Edge(ButtonFace([&](HDC context, RECT& face) { DrawFrameControl(context, &face, DFC_BUTTON, state); }));
    };
    EXPECT_TRUE(SamePicture(Edge(Grab(form, box)), classic(DFCS_BUTTONPUSH))) << "button";
    const POINT centre {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    SendMessageW(form, WM_LBUTTONDOWN, MK_LBUTTON, At(centre.x, centre.y));
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(SamePicture(Edge(Grab(form, box)), classic(DFCS_BUTTONPUSH | DFCS_PUSHED))) << "button pressed";
    SendMessageW(form, WM_LBUTTONUP, 0, At(centre.x, centre.y));

    // Zero adds no flag and leaves that arrow raised.
    const auto classicArrows = [&](UINT up, UINT down) {
        return ArrowsFace([&](HDC context, RECT& upBox, RECT& downBox) {
            DrawFrameControl(context, &upBox, DFC_SCROLL, DFCS_SCROLLUP | up);
            DrawFrameControl(context, &downBox, DFC_SCROLL, DFCS_SCROLLDOWN | down);
        });
    };
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(SamePicture(ShownArrows(), classicArrows(0, 0))) << "arrows";
    RECT client {};
    GetClientRect(arrows, &client);
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, At(client.right / 2, client.bottom / 4));
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(SamePicture(ShownArrows(), classicArrows(DFCS_PUSHED, 0))) << "up pressed";
    // Ends the press, so the arrow does not go on repeating.
    SendMessageW(arrows, WM_LBUTTONUP, 0, At(client.right / 2, client.bottom / 4));
}

}
