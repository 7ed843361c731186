/*
 * Turns a TFont into a GDI font and measures text with it on a screen device context. Each
 * measurement creates its own font and selects it first, because GDI measures with whatever font
 * the context holds.
 */
#include "platform/font.h"

#include <cstring>

#include "platform/gdi.h"

namespace quon::platform {

LOGFONTA TFont::ToLogFont() const {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? TRUE : FALSE;
    lf.lfCharSet = static_cast<BYTE>(charset & 0xFF);
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // At most 31 bytes are copied into the zeroed structure, so a longer name is cut and still
    // ends in a null.
    std::strncpy(lf.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    return lf;
}

unique_hgdiobj CreateFontHandle(const TFont& font) {
    const LOGFONTA lf = font.ToLogFont();
    return unique_hgdiobj(::CreateFontIndirectA(&lf));
}

int TextWidth(const TFont& font, const std::string& text) {
    const unique_hgdiobj handle = CreateFontHandle(font);
    const screen_dc dc;
    // Declared last and so destroyed first, while the context and the font still exist.
    const select_object selected(dc.get(), handle.get());
    // Starts at zero, so a failed measurement gives a width of 0.
    SIZE size{};
    ::GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int TextHeight(const TFont& font) {
    const unique_hgdiobj handle = CreateFontHandle(font);
    const screen_dc dc;
    const select_object selected(dc.get(), handle.get());
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc.get(), &metrics);
    return metrics.tmHeight;
}

}  // namespace quon::platform
