// Owners for the GDI and user handles that the widget layer draws with, in the shape of handles.h.
#pragma once
#include <windows.h>

#include <utility>

#include "platform/os/handles.h"

namespace quon::platform {

QUON_UNIQUE_TYPE(unique_hicon, HICON, ::DestroyIcon, nullptr);
// A memory device context from CreateCompatibleDC.
QUON_UNIQUE_TYPE(unique_hdc, HDC, ::DeleteDC, nullptr);

// The screen's device context for measuring, released on destruction.
class screen_dc {
public:
    screen_dc() noexcept : dc_(::GetDC(nullptr)) {}
    ~screen_dc() {
        if (dc_) ::ReleaseDC(nullptr, dc_);
    }
    screen_dc(const screen_dc&) = delete;
    screen_dc& operator=(const screen_dc&) = delete;
    HDC get() const noexcept { return dc_; }

private:
    HDC dc_;
};

// Selects an object into a device context and puts the previous one back on destruction.
class select_object {
public:
    select_object(HDC dc, HGDIOBJ object) noexcept
        : dc_(dc), old_(object ? ::SelectObject(dc, object) : nullptr) {}
    ~select_object() {
        if (old_) ::SelectObject(dc_, old_);
    }
    select_object(const select_object&) = delete;
    select_object& operator=(const select_object&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace quon::platform
