#pragma once

#include <QString>

// What the pleat calculator writes into the curtain wizard that opened it. The curtain
// wizard implements it; the calculator knows nothing else of that window.
class ICurtainPleats {
public:
    virtual ~ICurtainPleats() = default;

    // The curtain style box takes the pleat line.
    virtual void SetCurtainStyle(const QString& text) = 0;
    // The track width in inches, as typed in the calculator (the metric box is left alone).
    virtual void SetTrackInches(const QString& text) = 0;
    // The times-2.5 auto-measure option takes `caption` and is selected; when it was not
    // selected before, the fabric is recalculated with the multiplied track.
    virtual void SelectTrackTimesTwoAndHalf(const QString& caption) = 0;
};
