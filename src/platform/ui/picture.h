// A bitmap from the program's resources, drawn with one colour left transparent (the colour of its
// bottom-left pixel), and greyed for a disabled control.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/gdi.h"

namespace quon::platform {

class TPicture {
public:
    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // Loads the named bitmap resource of the program; false (and empty) when there is none.
    bool LoadFromResource(const char* name);
    bool Empty() const { return !bitmap_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    COLORREF TransparentColor() const { return transparent_; }

    // Draws the part (sourceLeft, 0, width, height) at (x, y); the transparent colour leaves the target as it
    // is.
    void DrawTransparent(HDC dc, int x, int y, int sourceLeft, int width, int height) const;
    // Draws the shape of the part embossed in the system's disabled colours.
    void DrawDisabled(HDC dc, int x, int y, int sourceLeft, int width, int height) const;

private:
    unique_hgdiobj bitmap_;
    unique_hgdiobj mask_;    // monochrome: 1 where the picture is transparent
    unique_hgdiobj sprite_;  // the picture with its transparent pixels made black
    int width_ = 0;
    int height_ = 0;
    COLORREF transparent_ = 0;
};

// A picture with an alpha channel: the frame of one size of an icon resource of the program, decoded here
// from its PNG, so that it is drawn also where the system reads no PNG frames (Windows XP).
class TIconPicture {
public:
    // Loads the named icon's frame of side pixels; false (and empty) when there is none or it is damaged.
    bool LoadFromIcon(const char* name, int side);
    bool Empty() const { return pixels_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Draws the picture at (x, y), blended over the background colour.
    void DrawOver(HDC dc, int x, int y, COLORREF background) const;

private:
    std::vector<std::uint8_t> pixels_;  // red, green, blue, alpha; rows from the top
    int width_ = 0;
    int height_ = 0;
};

// The named icon resource of the program at the given size, or none.
unique_hicon LoadIconResource(const char* name, int size);

}  // namespace quon::platform
