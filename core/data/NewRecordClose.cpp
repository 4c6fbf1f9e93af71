/*
 * Decides how the editor of a new record closes while rows are held under its code. HoldsRows and
 * AskAboutHeldRows read the store's claim. GuardRecordEditor installs an UnsavedWorkGuard that
 * asks about held rows first and falls back to the typed-work question only when the claim asks
 * nothing. CancelRecordEditor applies the same question to the Cancel button. EndNewRecord ends
 * the claim when the editor closes.
 */
#include "core/data/NewRecordClose.h"

#include "core/data/ShowAndLogError.h"
#include "core/model/RecordStore.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/UnsavedWorkGuard.h"

#include <QDialog>

bool HoldsRows(const RecordStore& store) {
    const NewRecordClaim* claim = store.Claim();
    if (!claim)
        return false;
    // A Held() of nullopt counts as holding nothing, and so does an empty list.
    const std::optional<QList<HeldRows>> held = claim->Held();
    return held && !held->isEmpty();
}

int AskAboutHeldRows(const RecordStore& store) {
    const QString question = store.Claim() ? store.Claim()->Question() : QString();
    // With no claim or an empty question, nothing is asked and 0 is returned, which every caller
    // here reads as "nothing held".
    if (question.isEmpty())
        return 0;
    return MsgBox(question, vb::vbYesNoCancel | vb::vbDefaultButton3 | vb::vbExclamation);
}

void GuardRecordEditor(QDialog& editor, const RecordStore& store, std::function<void()> save) {
    // This finds the guard created below among the editor's direct children when it is called,
    // which is after construction.
    const auto typed = [&editor] {
        const auto* guard = editor.findChild<ui::UnsavedWorkGuard*>(QString(), Qt::FindDirectChildrenOnly);
        return guard && guard->HasTypedChanges();
    };
    new ui::UnsavedWorkGuard(
        editor,
        [&editor, &store, save = std::move(save)] {
            switch (AskAboutHeldRows(store)) {
            case 0:
                return ui::AskToLoseTypedWork();
            case vb::vbYes:
                save();
                // Yes saves and then allows the close only if the save has already hidden the
                // editor.
                return !editor.isVisible(); // unless the save closed it, the editor stays
            case vb::vbNo:
                return true;
            // vbCancel, or any other answer, keeps the editor open.
            default:
                return false;
            }
        },
        [&store, typed] { return typed() || HoldsRows(store); });
}

void EndNewRecord(const QWidget& editor, RecordStore& store) {
    if (rt::ErrorInfo error; !store.EndClaim(&error))
        ShowAndLogError(error, editor.objectName(), QStringLiteral("Form_Unload"));
}

void CancelRecordEditor(QDialog& editor, const RecordStore& store, const std::function<void()>& save) {
    switch (AskAboutHeldRows(store)) {
    case vb::vbYes:
        save();
        return;
    // When nothing is held, the editor closes at once without asking about typed work.
    case 0:
    case vb::vbNo:
        editor.reject();
        return;
    default:
        return;
    }
}
