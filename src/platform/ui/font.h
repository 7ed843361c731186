// A font as the controls describe it: face, character height, style and character set.
#pragma once
#include <windows.h>

#include <string>

#include "platform/os/handles.h"

namespace quon::platform {

struct TFont {
    std::string name = "Arial";
    int height = -13;  // negative: character height in pixels, as lfHeight
    bool bold = false;
    bool italic = false;
    int charset = DEFAULT_CHARSET;  // a font takes the low 8 bits

    LOGFONTW ToLogFont() const;
};

// A new GDI font for the description; the caller owns it.
unique_hgdiobj CreateFontHandle(const TFont& font);

// The width in pixels of a single line of text drawn with the font.
int TextWidth(const TFont& font, const std::string& text);
// The height in pixels of one line of text drawn with the font.
int TextHeight(const TFont& font);
// The height in pixels of one line of the system font, which a control shows when given no font of its
// own: 16 at 96 DPI, more at higher ones.
int SystemFontHeight();

}  // namespace quon::platform
