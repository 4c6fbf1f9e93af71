/*
 * Builds the status editor from the shared name-and-description form over a StatusStore. Its only
 * addition is the modification history of the open row.
 */
#include "jobs/frmStatusAE.h"

#include "jobs/ModificationHistory.h"
#include "jobs/model/StatusStore.h"

namespace {

const NameDescriptionForm kStatusForm{"frmStatusAE", "Status",      "Status Name", "Description",
                                      "Status Name", "Description", true};

} // namespace

frmStatusAE::frmStatusAE(QWidget* parent)
    : NameDescriptionEditor(kStatusForm, std::make_unique<StatusStore>(), parent) {}

void frmStatusAE::cmdUsrHistory_Click() {
    ShowModificationHistory(store().Row());
}
