#pragma once

#include <QString>

// The n-th line (from 1) of a multi-line text; "" when the text has fewer lines.
// Both CR LF and "/" end a line: callers split texts such as "1/2" with it and rely
// on that, so a "/" inside a line also splits it.
QString GetLine(const QString& text, int n);
