/*
 * Runs the editor load order. It opens the store and reports any failure, then either numbers a
 * new record or fills the boxes from the stored row. Under GoOn a failed open still goes on to
 * numbering or filling.
 */
#include "core/data/EditorLoad.h"

#include "core/data/ShowAndLogError.h"
#include "core/model/RecordStore.h"

#include <QWidget>

bool LoadEditor(QWidget& editor, RecordStore& store, int openKey, bool isNew,
                const std::function<bool()>& numberNew, const std::function<void()>& fill,
                OnOpenFailure onOpenFailure) {
    if (rt::ErrorInfo error; !store.Open(openKey, &error)) {
        ShowAndLogError(error, editor.objectName(), QStringLiteral("Form_Load"));
        if (onOpenFailure == OnOpenFailure::Stop)
            return false;
    }
    if (isNew) {
        editor.setWindowTitle(QStringLiteral("Create New Entry"));
        return numberNew();
    }
    editor.setWindowTitle(QStringLiteral("Edit Entry"));
    fill();
    return true;
}
