#pragma once

#include "platform/print/DisplayList.h"

#include <QFont>
#include <QString>

class QPaintDevice;

// Fonts for printed pages. Reports name Windows faces; each is drawn with an installed
// font of the same metrics (Liberation) so that lines and pages break as they were
// designed. All text is measured once, against a fixed 1200 dpi reference device, so
// the preview and the printer wrap and paginate identically whatever their resolution.
namespace print {

// The resolution every text is measured at; fine enough that rounding never shows.
constexpr double kMeasureDpi = 1200;

// The device every text is measured against (kMeasureDpi both ways).
const QPaintDevice& MeasureDevice();

// Registers the stand-ins of the Windows faces with Qt, so that widgets and rich text
// asking for them get the same fonts as printed pages. Call once at start-up (the
// program and every test executable that draws text).
void InstallFontSubstitutions();

// The installed family that stands in for a face ("Times New Roman" -> "Liberation
// Serif"); faces without a stand-in are returned unchanged.
QString SubstituteFamily(const QString& face);

// True for the "Symbol" face, whose character codes are not Unicode.
bool IsSymbolFace(const QString& face);

// Symbol-font character codes (as Latin-1 characters) turned into Unicode: 183 -> U+2022
// bullet, "\" -> U+2234 therefore sign, "a" -> alpha ...
QString SymbolToUnicode(const QString& text);

// The text as it is drawn in `face`: Symbol codes mapped, anything else unchanged.
QString DisplayText(const QString& face, const QString& text);

// The Qt font that draws `fontSpec` (unhinted, no kerning, as measured).
QFont ToQFont(const FontSpec& fontSpec);

// Measurements in inches. A text with line breaks (CR LF, CR or LF) measures as its
// widest line and as the sum of its lines' heights; an empty text is one line high.
double TextWidth(const FontSpec& fontSpec, const QString& text);
double TextHeight(const FontSpec& fontSpec, const QString& text);
double TextAscent(const FontSpec& fontSpec);

} // namespace print
