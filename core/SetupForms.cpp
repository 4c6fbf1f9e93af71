/*
 * Hands each set-up window's name to the caller's add function, together with a maker that creates
 * a new instance each time it is called. What add does with the pair, and with a name it already
 * holds, is up to the caller.
 */
#include "core/SetupForms.h"

#include "core/Form4.h"
#include "core/FrmNewJob.h"
#include "core/FrmPreferences.h"
#include "core/FrmSReg.h"
#include "core/VeltoraBackUp.h"
#include "core/frmBackupDba.h"
#include "core/frmBusinessInfo.h"

void RegisterSetupForms(const std::function<void(const char*, ui::FormMaker)>& add) {
    add("frmBusinessInfo", [] { return new frmBusinessInfo; });
    add("FrmSReg", [] { return new FrmSReg; });
    add("FrmNewJob", [] { return new FrmNewJob; });
    add("Form4", [] { return new Form4; });
    add("frmBackupDba", [] { return new frmBackupDba; });
    add("VeltoraBackUp", [] { return new VeltoraBackUp; });
    add("FrmPreferences", [] { return new FrmPreferences; });
}
