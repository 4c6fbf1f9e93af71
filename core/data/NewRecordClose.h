#pragma once

#include <functional>

class QDialog;
class QWidget;
class RecordStore;

// How the editor of a new record closes unsaved while rows were written under its code (a new
// job's payments and purchase orders, a new customer's or supplier's account history): never
// without naming them.

// Whether the store's new record holds such rows (RecordStore::Claim).
bool HoldsRows(const RecordStore& store);
// Names what the new record holds (NewRecordClaim::Question) and returns the answer: vbYes
// (save the record), vbNo (discard it with them) or vbCancel (the default: back to the editor).
// 0, asking nothing, when it holds nothing.
int AskAboutHeldRows(const RecordStore& store);
// The guard of a record editor whose save is `save` (closing the editor when it goes through):
// Esc and the close box ask AskAboutHeldRows while the new record holds rows, else about what
// was typed (ui::UnsavedWorkGuard).
void GuardRecordEditor(QDialog& editor, const RecordStore& store, std::function<void()> save);
// The editor's Cancel: asks AskAboutHeldRows while the new record holds rows (Yes saves, Cancel
// stays), else closes at once.
void CancelRecordEditor(QDialog& editor, const RecordStore& store, const std::function<void()>& save);
// The editor closes: the new record's claim ends (RecordStore::EndClaim), a failure reported
// (ShowAndLogError: the editor's objectName, "Form_Unload").
void EndNewRecord(const QWidget& editor, RecordStore& store);
