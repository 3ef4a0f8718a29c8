// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TBitmap.h"
#include "vcl/TControl.h"
#include "vcl/TImageInput.h"
#include "vcl/TMenuItems.h"
#include "vcl/TShortCut.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

class TImagePeer;

// Shows its picture at its top-left corner, unscaled. The picture is a bitmap drawn off-screen; the
// window only copies its pixels when it paints.
class TImage : public TControl, public TImageInput {
public:
    explicit TImage(TComponent* Owner);
    ~TImage() override;
    // Makes the class known by its name to the reader of stored descriptions.
    static void Register();

    // The picture's canvas. The first request makes a bitmap of the control's current size.
    TCanvas* Canvas() { return m_picture ? m_picture->Canvas() : CreatePicture(); }

    // Whether the picture changed since it was last painted.
    bool RepaintRequested() const { return m_repaintRequested; }
    [[nodiscard]] const gdi::Bitmap* Picture() override;

    [[nodiscard]] const std::string& Description() const override { return m_description; }
    void SetDescription(std::string Description);
    [[nodiscard]] TAccessibility Accessibility() const override;
    // Adds an item to the picture's context menu: its caption, what choosing it does, and the
    // shortcut it shows, which the form takes where it adds it.
    void AddMenuItem(std::string Caption, TNotifyEvent OnClick, TShortCut ShortCut = {});
    // Puts the picture, at its pixel size, on the clipboard; a picture of no pixels puts nothing.
    void CopyToClipboard();
    // Writes the picture as drawn, at its pixel size, to the file as a PNG, through the window system
    // of the image's window (TWidgetSet::WritePng); returns the system's reason where it cannot.
    [[nodiscard]] std::optional<std::string> SaveToFile(const std::string& FileName);

    // A new size drops the picture: the next request for the canvas makes one of the new size.
    void SetControlLayout(const TControlLayout& Layout) override;

    void CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent) override;

protected:
    TControlPeer* Peer() const override;

private:
    void MarkPainted() override;
    [[nodiscard]] std::vector<std::string> MenuItems() const override;
    void MenuItemChosen(std::size_t Index) override;
    TCanvas* CreatePicture();
    void PictureChanged();

    std::unique_ptr<TBitmap> m_picture;
    std::unique_ptr<TImagePeer> m_peer;
    bool m_repaintRequested = false;
    std::string m_description;
    TMenuItems m_menuItems;
    TWidgetSet* m_widgetSet = nullptr;
};

}
