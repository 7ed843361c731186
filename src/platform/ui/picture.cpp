/*
 * Loads pictures from the program's resources into memory and paints them with GDI. The bitmap
 * class splits its resource into a monochrome mask and a sprite with black surroundings; its two
 * draw methods then combine them with the target by raster operations, so no pixel is tested one
 * by one. The icon class decodes a PNG frame to RGBA bytes and does its own blending. Both loaders
 * empty the object first and fill it only after the last step that can fail, so drawing after a
 * failed load does nothing.
 */
#include "platform/ui/picture.h"

#include <memory>
#include <new>

#include "picture/icon_group.h"
#include "picture/png_image.h"
#include "platform/os/resources.h"
#include "platform/os/wide_text.h"

namespace quon::platform {
namespace {

// Raster operation "PSDPxax": the brush where the monochrome source is 0, the target where it is 1.
constexpr DWORD kBrushWhereSourceBlack = 0x00B8074A;

}  // namespace

// Everything is built in local handles and moved into the members at the end. Empty() looks at
// bitmap_ alone, so the three bitmaps must be set together: a picture that is not empty has its
// mask and sprite too.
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
        // GDI counts rows from the top, so the bottom-left pixel of a bitmap 16 pixels high is (0,
        // 15).
        transparent_ = ::GetPixel(source.get(), 0, info.bmHeight - 1);
        {
            // Colour to monochrome: pixels of the background colour become 1, all others 0.
            const select_object selectedMask(target.get(), mask.get());
            ::SetBkColor(source.get(), transparent_);
            ::BitBlt(target.get(), 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
        }
        const select_object selectedSprite(target.get(), sprite.get());
        ::BitBlt(target.get(), 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
        // A bitmap can be selected into one device context at a time: the mask had to leave
        // target, at the end of the inner block, before source can take it. Its 1 bits now turn
        // white and its 0 bits black through target's colours; DSna keeps the target where the
        // source is black and clears it where it is white, which blackens the sprite's background.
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

// The AND must come before the OR. Where the mask is white, AND keeps the target and OR adds the
// sprite's black, which changes nothing; elsewhere AND clears the target to 0 and OR puts in the
// sprite's colour.
void TPicture::DrawTransparent(HDC dc, int x, int y, int sourceLeft, int width, int height) const {
    if (Empty()) return;
    unique_hdc memory(::CreateCompatibleDC(dc));
    if (!memory) return;
    // A monochrome source takes the target's text colour for its 0 bits and the background colour
    // for its 1 bits, so the mask works only with black and white set here. The caller's colours
    // are put back at the end.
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

// Uses the mask alone, so the picture's own colours play no part. The highlight goes one pixel
// right and down first; the shadow drawn over it at (x, y) leaves just a light edge showing.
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

bool TIconPicture::LoadFromIcon(const char* name, int side) {
    pixels_.clear();
    width_ = height_ = 0;
    ResourceView group;
    ResourceView png;
    picture::RgbaImage image;
    // The picture only adorns the form: without the memory to decode it, the form shows none.
    try {
        if (!FindResourceView(name, "#14", group)) return false;  // RT_GROUP_ICON
        // The group resource lists the frames; the one chosen is a resource of its own, found by
        // number: frame 7 is looked up as "#7". A frame of 0 means that none fits.
        const int frame =
            picture::IconFrameOfSide(reinterpret_cast<const std::uint8_t*>(group.data), group.size, side);
        if (!frame || !FindResourceView("#" + std::to_string(frame), "#3", png) ||  // RT_ICON
            !picture::DecodePng(reinterpret_cast<const std::uint8_t*>(png.data), png.size, image))
            return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    pixels_ = std::move(image.pixels);
    width_ = image.width;
    height_ = image.height;
    return true;
}

// Paints the full rectangle and never reads the target, so background must be the colour that
// already lies there, or the transparent parts show as a box.
void TIconPicture::DrawOver(HDC dc, int x, int y, COLORREF background) const {
    if (Empty()) return;
    // Blended here into rows of blue, green, red and a spare byte, as a 32-bit DIB keeps them; without the
    // memory for it, nothing is drawn (painting throws nothing).
    const std::unique_ptr<std::uint8_t[]> blended(new (std::nothrow) std::uint8_t[pixels_.size()]);
    if (!blended) return;
    const int under[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const int alpha = pixels_[i + 3];
        // The index i + 2 - c turns red, green, blue into blue, green, red. Adding 127 rounds to
        // the nearest value: 200 at alpha 128 over 100 gives (25600 + 12700 + 127) / 255 = 150.
        // The result never exceeds 255, and alpha 0 gives the background exactly.
        for (int c = 0; c < 3; ++c)
            blended[i + 2 - c] =
                static_cast<std::uint8_t>((pixels_[i + c] * alpha + under[c] * (255 - alpha) + 127) / 255);
        blended[i + 3] = 0;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::SetDIBitsToDevice(dc, x, y, width_, height_, 0, 0, 0, height_, blended.get(), &info, DIB_RGB_COLORS);
}

// Loaded without LR_SHARED, the icon belongs to the caller, and unique_hicon carries that
// ownership.
unique_hicon LoadIconResource(const char* name, int size) {
    return unique_hicon(static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), Wide(name).c_str(), IMAGE_ICON, size, size, 0)));
}

}  // namespace quon::platform
