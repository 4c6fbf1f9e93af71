#pragma once

#include <functional>

class QWidget;
class RecordStore;

// What a record editor does when its store cannot be opened: not open (Stop), or show
// empty boxes after the report (GoOn).
enum class OnOpenFailure { Stop, GoOn };

// The load sequence every record editor follows. Opens `store` on `openKey` (no row yet
// for a new record), reporting a failure (ShowAndLogError: the editor's objectName,
// "Form_Load"). A new record is captioned "Create New Entry" and `numberNew` takes and
// shows its number; an existing one is captioned "Edit Entry" and `fill` fills the boxes
// from the stored row. False when the editor is not to open: the store could not be
// opened (Stop) or no number could be taken.
bool LoadEditor(QWidget& editor, RecordStore& store, int openKey, bool isNew,
                const std::function<bool()>& numberNew, const std::function<void()>& fill,
                OnOpenFailure onOpenFailure = OnOpenFailure::Stop);
