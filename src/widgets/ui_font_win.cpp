/*
 * Builds the interface font from the system's message font at the given DPI, or an 11-pixel Tahoma
 * if those metrics cannot be read, then lays the style's height, weight, underline and escapement
 * over it.
 */
#include "widgets/ui_font_win.h"

#include "widgets/dpi_scale.h"

namespace zelvar {

UniqueFont CreateUiFont(UINT dpi, const FontStyle& style) {
  NONCLIENTMETRICSW metrics{sizeof metrics};
  LOGFONTW font{};
  if (::SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
    font = metrics.lfMessageFont;
  } else {
    font.lfHeight = -ScaleToDpi(11, dpi);
    lstrcpynW(font.lfFaceName, L"Tahoma", LF_FACESIZE);
  }
  // With both heights given, the line height below overrides this one.
  if (style.designHeight > 0) font.lfHeight = -ScaleToDpi(style.designHeight, dpi);
  // A positive height asks for the cell, accents and descenders included.
  if (style.designLineHeight > 0) font.lfHeight = ScaleToDpi(style.designLineHeight, dpi);
  if (style.weight > 0) font.lfWeight = style.weight;
  font.lfUnderline = style.underline ? TRUE : FALSE;
  // Orientation follows escapement, so each glyph turns with its line.
  font.lfEscapement = font.lfOrientation = style.escapement;
  font.lfQuality = CLEARTYPE_QUALITY;
  return UniqueFont(::CreateFontIndirectW(&font));
}

}  // namespace zelvar
