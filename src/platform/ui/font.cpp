#include "platform/ui/font.h"

#include <cwchar>

#include "platform/os/wide_text.h"
#include "platform/ui/gdi.h"

namespace quon::platform {

LOGFONTW TFont::ToLogFont() const {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? TRUE : FALSE;
    lf.lfCharSet = static_cast<BYTE>(charset & 0xFF);
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    std::wcsncpy(lf.lfFaceName, Wide(name).c_str(), LF_FACESIZE - 1);
    return lf;
}

unique_hgdiobj CreateFontHandle(const TFont& font) {
    const LOGFONTW lf = font.ToLogFont();
    return unique_hgdiobj(::CreateFontIndirectW(&lf));
}

int TextWidth(const TFont& font, const std::string& text) {
    const unique_hgdiobj handle = CreateFontHandle(font);
    const screen_dc dc;
    const select_object selected(dc.get(), handle.get());
    SIZE size{};
    const std::wstring wide = Wide(text);
    ::GetTextExtentPoint32W(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

int TextHeight(const TFont& font) {
    const unique_hgdiobj handle = CreateFontHandle(font);
    const screen_dc dc;
    const select_object selected(dc.get(), handle.get());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc.get(), &metrics);
    return metrics.tmHeight;
}

int SystemFontHeight() {
    const screen_dc dc;
    const select_object selected(dc.get(), ::GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc.get(), &metrics);
    return metrics.tmHeight;
}

}  // namespace quon::platform
