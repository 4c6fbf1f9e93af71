#pragma once

#include "core/model/HeldFigure.h"
#include "platform/db/Connection.h"

#include <QString>

#include <memory>

class clsMultiPgPreview;
class HeldFileLock;

// The user working in the program. Before any log-in only `Name` is set, to the name given
// at start-up (PK 0, not an administrator); a log-in sets all of it and a log-out clears
// it. `PK` is written as AddedByFK and LastUserFK; `Name` is printed as the staff or sales
// person, so every reader takes it from here, never from what the status bar shows.
struct CurrentUserRecord {
    int PK = 0;
    QString Name;
    bool IsAdmin = false;
    // The level the session runs at, as the main window's status bar shows it ("Admin",
    // "Operator"; empty after a log-out). The session before any log-in runs at "Admin"
    // although IsAdmin stays false; a log-in sets it from IsAdmin.
    QString Level;
    // Whether the rights held are those the log-in read from the user's account, which every
    // administrator check reads again; false for rights no account gives (the session before
    // a log-in, a key-code lock), which no change to a user's row takes away.
    bool RightsFromAccount = false;
    // The logged-in user's hold on their account (UserStore::HoldLoggedIn), so that no copy
    // of the program deletes it while they work; given up at log-out.
    std::shared_ptr<HeldFileLock> LogInLock;

    // What the session holds in memory; the administrator checks read the stored user
    // through AdminRightsHeld (core/data/UserRights.h).
    bool IsAdminLevel() const { return Level == QLatin1String("Admin"); }
    void Clear() { *this = CurrentUserRecord(); }
};

// The workroom's company details, one field per column of TBL_BUSINESS_INFO. Empty
// until they are loaded (after the database opens, after a log-in, after a save of the
// business details, when the job editor becomes active); an empty field prints empty.
struct BusinessInfoRecord {
    QString CompanyName;
    QString Address;
    QString Address1;
    QString Address2;
    QString PostCode;
    QString ContactInfo;
    QString FaxNo;
    QString WebAddress;
    QString EmailAddress;
    QString VatTaxNo;
    HeldFigure VatTaxRate; // a rate, kept as written ("17.5")
    QString AllCurrency;
    QString VeltoraMasterKeyCode1; // mobile number
    QString Ext1;                  // the word printed for the tax
    QString Ext2;                  // currency symbol

    void Clear() { *this = BusinessInfoRecord(); }
    // The rate as its box shows it and documents print it: as written, or the stored text
    // that is no rate.
    QString VatRateText() const { return ShownFigure(VatTaxRate, FigureForm::Plain); }
    // The rate's number; 0 when there is none.
    double VatRate() const { return VatTaxRate.Counted(); }
    // The rate a box or the table holds, read as a rate; a text that is no rate is kept apart.
    void SetVatRate(const QString& text) { VatTaxRate = ReadHeldFigure(db::Variant(text), FigureKind::Rate); }
};

// Everything the program holds for the one person working in it: the shared connection
// and its file, the logged-in user, the business details and the report in progress.
// The windows use the familiar names (CN, DbPath, CurrentUser, BusinessInfo,
// ReportPreview, PrintCancelled), which refer to the members of the one session, so
// Reset() returns the whole program state to how it starts (tests call it between cases).
struct Session {
    db::Connection CN;
    QString DbPath;
    CurrentUserRecord CurrentUser;
    BusinessInfoRecord BusinessInfo;
    // Shared rather than unique so that this layer can release the engine without
    // knowing its type.
    std::shared_ptr<clsMultiPgPreview> ReportPreview;
    bool PrintCancelled = false;

    void Reset();
};

Session& CurrentSession();
