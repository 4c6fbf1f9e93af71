/*
 * Opens a modal editor with no caller and no job boxes, so nothing is handed back.
 */
#include "jobs/CustomerLists.h"

#include "jobs/frmCustomerAE.h"

void OpenCustomerEditor(int state, int pk, CustomerEditorMode mode) {
    frmCustomerAE editor;
    editor.OpenFor({state, pk, mode, nullptr, nullptr});
    editor.ShowModal();
}
