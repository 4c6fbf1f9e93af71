#pragma once

#include "core/model/RecordStore.h"
#include "platform/db/DbError.h"
#include "platform/runtime/ErrorInfo.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// A name the user picked from a list of records (a supplier, a category, a pattern book), to
// be saved as a reference to that record. Another copy of the program may rename or delete the
// record while the editor is open, so the save checks, inside its write transaction, that the
// name still names one. A name typed that never named a record is no pick and is not checked.
struct PickedName {
    QString noun;  // "supplier", "category", "pattern book"
    QString table; // where such records keep their names
    QString column;
    QString name; // as the list showed it

    static PickedName Supplier(const QString& name);
    static PickedName Category(const QString& name);
    static PickedName PatternBook(const QString& name);
};

// The error number of a save refused for a picked name no record holds now.
inline constexpr long long kPickedNameGone = db::kRelatedRecordMissing;

// The refusal of the first picked name that no record holds now (compared as the relations
// compare names), in the words the user is shown; nothing when every one still names a
// record. Nothing, with the database's error in `error`, when the records cannot be read: only
// a filled description there tells that failure from a pick that stands.
std::optional<rt::ErrorInfo> PickedNameRefusal(const QList<PickedName>& picked,
                                               rt::ErrorInfo* error = nullptr);

// Runs `save` inside a write transaction that first checks `picked` (PickedNameRefusal): a name
// gone refuses the save (Failed, kPickedNameGone) with nothing written. Without picked names,
// `save` alone.
SaveResult SaveCheckingPicked(const QList<PickedName>& picked, const std::function<SaveResult()>& save);
