#include "platform/ui/picture.h"

#include "platform/os/wide_text.h"

namespace quon::platform {
namespace {

// Raster operation "PSDPxax": the brush where the monochrome source is 0, the target where it is 1.
constexpr DWORD kBrushWhereSourceBlack = 0x00B8074A;

}  // namespace

bool TPicture::LoadFromResource(const char* name) {
    bitmap_.reset();
    mask_.reset();
    sprite_.reset();
    width_ = height_ = 0;
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    unique_hgdiobj bitmap(::LoadImageW(instance, Wide(name).c_str(), IMAGE_BITMAP, 0, 0, 0));
    if (!bitmap) return false;
    BITMAP info{};
    if (!::GetObjectW(bitmap.get(), sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return false;

    const screen_dc screen;
    unique_hdc source(::CreateCompatibleDC(screen.get()));
    unique_hdc target(::CreateCompatibleDC(screen.get()));
    if (!source || !target) return false;
    unique_hgdiobj mask(::CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr));
    unique_hgdiobj sprite(::CreateCompatibleBitmap(screen.get(), info.bmWidth, info.bmHeight));
    if (!mask || !sprite) return false;
    {
        const select_object selectedSource(source.get(), bitmap.get());
        transparent_ = ::GetPixel(source.get(), 0, info.bmHeight - 1);
        {
            // Colour to monochrome: pixels of the background colour become 1, all others 0.
            const select_object selectedMask(target.get(), mask.get());
            ::SetBkColor(source.get(), transparent_);
            ::BitBlt(target.get(), 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
        }
        const select_object selectedSprite(target.get(), sprite.get());
        ::BitBlt(target.get(), 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
        const select_object selectedMask(source.get(), mask.get());
        ::SetBkColor(target.get(), RGB(255, 255, 255));
        ::SetTextColor(target.get(), RGB(0, 0, 0));
        ::BitBlt(target.get(), 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, 0x00220326);  // DSna
    }
    bitmap_ = std::move(bitmap);
    mask_ = std::move(mask);
    sprite_ = std::move(sprite);
    width_ = info.bmWidth;
    height_ = info.bmHeight;
    return true;
}

void TPicture::DrawTransparent(HDC dc, int x, int y, int sourceLeft, int width, int height) const {
    if (Empty()) return;
    unique_hdc memory(::CreateCompatibleDC(dc));
    if (!memory) return;
    const COLORREF oldBk = ::SetBkColor(dc, RGB(255, 255, 255));
    const COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
    {
        const select_object selected(memory.get(), mask_.get());
        ::BitBlt(dc, x, y, width, height, memory.get(), sourceLeft, 0, SRCAND);
    }
    {
        const select_object selected(memory.get(), sprite_.get());
        ::BitBlt(dc, x, y, width, height, memory.get(), sourceLeft, 0, SRCPAINT);
    }
    ::SetBkColor(dc, oldBk);
    ::SetTextColor(dc, oldText);
}

void TPicture::DrawDisabled(HDC dc, int x, int y, int sourceLeft, int width, int height) const {
    if (Empty()) return;
    unique_hdc memory(::CreateCompatibleDC(dc));
    if (!memory) return;
    const select_object selected(memory.get(), mask_.get());
    const COLORREF oldBk = ::SetBkColor(dc, RGB(255, 255, 255));
    const COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
    {
        const select_object brush(dc, ::GetSysColorBrush(COLOR_BTNHIGHLIGHT));
        ::BitBlt(dc, x + 1, y + 1, width, height, memory.get(), sourceLeft, 0, kBrushWhereSourceBlack);
    }
    {
        const select_object brush(dc, ::GetSysColorBrush(COLOR_BTNSHADOW));
        ::BitBlt(dc, x, y, width, height, memory.get(), sourceLeft, 0, kBrushWhereSourceBlack);
    }
    ::SetBkColor(dc, oldBk);
    ::SetTextColor(dc, oldText);
}

unique_hicon LoadIconResource(const char* name, int size) {
    return unique_hicon(static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), Wide(name).c_str(), IMAGE_ICON, size, size, 0)));
}

}  // namespace quon::platform
