#pragma once

#include "core/data/VerbFaces.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <functional>

class ListWindow;

// What the sales lists whose records are viewed and voided rather than edited and
// deleted share.

// While such a list is active (its ListConfig::verbFaces) its Edit button shows
// `editCaption` with picture 13 and its Delete button "Void" with picture 14, the Action
// menu "View Selected" and "Void Selected".
QList<VerbFace> ViewVoidFaces(const QString& editCaption);

// The "Void" verb on the record `key` of `list` (the selected one): refuses an empty list
// and a record gone meanwhile, reads the record, then asks `allowed` (which tells the user
// why not), asks for confirmation, removes the record as it was read (through `remove`
// when given, which also undoes what the record held, or says why it could not) and
// refreshes the list. A record another copy changed while the question was open (posted
// it, say) stays, and the user is told it was changed; any other record that could not be
// voided stays too, and the user is told why.
void VoidRecord(ListWindow& list, int key, const std::function<bool(int)>& allowed,
                const std::function<bool(db::Recordset&, rt::ErrorInfo*)>& remove = {});
