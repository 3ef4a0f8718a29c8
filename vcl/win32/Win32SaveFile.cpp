// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32SaveFile.h"

#include "gdi/Bitmap.h"
#include "vcl/TFileChoice.h"
#include "vcl/win32/WideText.h"
#include "vcl/win32/Win32ComPointer.h"

#include <shlobj.h>
#include <shobjidl.h>
#include <wincodec.h>

#include <cstdio>
#include <vector>

namespace vcl {

namespace {

// A file system item's path, or nothing.
std::optional<std::string> PathOf(IShellItem& Item)
{
    PWSTR path = nullptr;
    if (FAILED(Item.GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return std::nullopt;
    std::string narrow = Narrow(path);
    CoTaskMemFree(path);
    return narrow;
}

std::string KnownFolder(REFKNOWNFOLDERID Folder)
{
    PWSTR path = nullptr;
    if (FAILED(SHGetKnownFolderPath(Folder, 0, nullptr, &path)))
        return {};
    std::string narrow = Narrow(path);
    CoTaskMemFree(path);
    return narrow;
}

// What the system says of a failure, without the line break it ends in; its number where it says
// nothing.
std::string SystemReason(HRESULT Result)
{
    // A Win32 error wrapped in an HRESULT is said as the error itself.
    const DWORD code = HRESULT_FACILITY(Result) == FACILITY_WIN32 ? DWORD(HRESULT_CODE(Result)) : DWORD(Result);
    wchar_t* text = nullptr;
    const DWORD length
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = length ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L' '))
        reason.pop_back();
    if (!reason.empty())
        return Narrow(reason);
    char number[16];
    std::snprintf(number, sizeof number, "0x%08lX", static_cast<unsigned long>(Result));
    return number;
}

// The picture as a PNG of 24-bit pixels on the stream.
HRESULT EncodePng(const gdi::Bitmap& Picture, IStream& Stream)
{
    IWICImagingFactory* made = nullptr;
    HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&made));
    const Win32ComPointer<IWICImagingFactory> factory(made);
    if (FAILED(result))
        return result;
    IWICBitmapEncoder* encoder = nullptr;
    if (FAILED(result = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)))
        return result;
    const Win32ComPointer<IWICBitmapEncoder> png(encoder);
    if (FAILED(result = png->Initialize(&Stream, WICBitmapEncoderNoCache)))
        return result;
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* options = nullptr;
    if (FAILED(result = png->CreateNewFrame(&frame, &options)))
        return result;
    const Win32ComPointer<IWICBitmapFrameEncode> image(frame);
    const Win32ComPointer<IPropertyBag2> properties(options);
    if (FAILED(result = image->Initialize(properties.get())))
        return result;
    const auto width = UINT(Picture.Width());
    const auto height = UINT(Picture.Height());
    if (FAILED(result = image->SetSize(width, height)))
        return result;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (FAILED(result = image->SetPixelFormat(&format)))
        return result;
    if (format != GUID_WICPixelFormat24bppBGR)
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    // The bitmap's 0xRRGGBB words as blue, green and red bytes, row by row.
    const UINT stride = width * 3;
    std::vector<BYTE> rows(std::size_t(stride) * height);
    for (UINT y = 0; y < height; ++y) {
        for (UINT x = 0; x < width; ++x) {
            const gdi::Color pixel = Picture.Pixel(int(x), int(y));
            BYTE* bytes = &rows[std::size_t(y) * stride + std::size_t(x) * 3];
            bytes[0] = BYTE(pixel);
            bytes[1] = BYTE(pixel >> 8);
            bytes[2] = BYTE(pixel >> 16);
        }
    }
    if (FAILED(result = image->WritePixels(height, stride, UINT(rows.size()), rows.data())))
        return result;
    if (FAILED(result = image->Commit()))
        return result;
    return png->Commit();
}

// The picture's PNG in the file at Path. It is made in memory and then written, so that a failed
// write tells the file system's own reason, a full disk's among them.
HRESULT WriteWholly(const gdi::Bitmap& Picture, const wchar_t* Path)
{
    IStream* made = nullptr;
    HRESULT result = CreateStreamOnHGlobal(nullptr, TRUE, &made);
    if (FAILED(result))
        return result;
    const Win32ComPointer<IStream> memory(made);
    if (FAILED(result = EncodePng(Picture, *memory)))
        return result;
    HGLOBAL bytes = nullptr;
    if (FAILED(result = GetHGlobalFromStream(memory.get(), &bytes)))
        return result;
    STATSTG size {};
    if (FAILED(result = memory->Stat(&size, STATFLAG_NONAME)))
        return result;
    HANDLE file = CreateFileW(Path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return HRESULT_FROM_WIN32(GetLastError());
    DWORD written = 0;
    const void* data = GlobalLock(bytes);
    const auto length = DWORD(size.cbSize.QuadPart);
    const bool whole = WriteFile(file, data, length, &written, nullptr) && written == length && FlushFileBuffers(file);
    // A short write that says nothing of itself is still a failure.
    const DWORD error = whole ? 0 : GetLastError();
    result = whole ? S_OK : error ? HRESULT_FROM_WIN32(error) : E_FAIL;
    GlobalUnlock(bytes);
    CloseHandle(file);
    return result;
}

}

std::optional<TChosenFile> ChooseSaveFile(HWND Owner, const TFileChoice& Choice)
{
    IFileSaveDialog* made = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&made))))
        return std::nullopt;
    const Win32ComPointer<IFileSaveDialog> dialog(made);
    const std::wstring typeName = Widen(Choice.TypeName);
    const std::wstring extension = Widen(Choice.Extension);
    const std::wstring pattern = L"*." + extension;
    const COMDLG_FILTERSPEC type {typeName.c_str(), pattern.c_str()};
    dialog->SetFileTypes(1, &type);
    dialog->SetDefaultExtension(extension.c_str());
    dialog->SetTitle(Widen(Choice.Title).c_str());
    dialog->SetFileName(Widen(Choice.FileName).c_str());
    IShellItem* folder = nullptr;
    if (SUCCEEDED(SHCreateItemFromParsingName(Widen(Choice.Folder).c_str(), nullptr, IID_PPV_ARGS(&folder)))) {
        dialog->SetFolder(folder);
        folder->Release();
    }
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_OVERWRITEPROMPT | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    if (FAILED(dialog->Show(Owner)))
        return std::nullopt;
    IShellItem* chosen = nullptr;
    if (FAILED(dialog->GetResult(&chosen)))
        return std::nullopt;
    const Win32ComPointer<IShellItem> file(chosen);
    const std::optional<std::string> path = PathOf(*file);
    IShellItem* parent = nullptr;
    if (!path || FAILED(file->GetParent(&parent)))
        return std::nullopt;
    const Win32ComPointer<IShellItem> holder(parent);
    const std::optional<std::string> holderPath = PathOf(*holder);
    return TChosenFile {*path, holderPath.value_or(std::string())};
}

std::string PicturesFolder()
{
    const std::string pictures = KnownFolder(FOLDERID_Pictures);
    return pictures.empty() ? KnownFolder(FOLDERID_Profile) : pictures;
}

std::optional<std::string> WritePng(const gdi::Bitmap& Picture, const std::string& FileName)
{
    const std::wstring target = Widen(FileName);
    const std::wstring::size_type separator = target.find_last_of(L"\\/");
    const std::wstring folder = separator == std::wstring::npos ? std::wstring(L".") : target.substr(0, separator + 1);
    wchar_t temporary[MAX_PATH] = {};
    if (!GetTempFileNameW(folder.c_str(), L"sie", 0, temporary))
        return SystemReason(HRESULT_FROM_WIN32(GetLastError()));
    HRESULT result = WriteWholly(Picture, temporary);
    if (SUCCEEDED(result)
        && !MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        result = HRESULT_FROM_WIN32(GetLastError());
    if (FAILED(result)) {
        DeleteFileW(temporary);
        return SystemReason(result);
    }
    return std::nullopt;
}

}
