#pragma once

#include <QString>

// The curtain defaults kept in Options.dat, as the texts typed in the preferences dialog.
struct CurtainPreferences {
    QString markUp;         // line 1, not pushed
    QString labour;         // line 2 → Combo3
    QString lining;         // line 3 → Combo4
    QString interlining;    // line 4 → Combo12
    QString tape;           // line 5 → Combo2
    QString fullness;       // line 6 → Text3 and Text20
    QString hemInches;      // line 7 → Text9
    QString hemCentimetres; // hemInches × 2.54 as a plain decimal → Text19
    QString vat;            // line 8 → cboVAT
};

// What the preferences dialog needs of an open curtain wizard: OK pushes the new defaults
// into it, so they take effect at once. The wizard implements this; a wizard that is not
// open reads Options.dat when it next opens.
class ICurtainPreferences {
public:
    virtual ~ICurtainPreferences() = default;
    virtual void ApplyCurtainPreferences(const CurtainPreferences& preferences) = 0;
};
