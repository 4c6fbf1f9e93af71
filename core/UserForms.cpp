/*
 * Registers a maker for each user and lock window as the default factory for its name through
 * ui::SetDefaultFormFactory. Whether a maker already registered is kept rests on that call.
 */
#include "core/UserForms.h"

#include "core/Form3Passwords.h"
#include "core/FrmAdminSession.h"
#include "core/FrmEnterInName.h"
#include "core/FrmSecurityCheck.h"
#include "core/frmLogin.h"
#include "core/frmUserMaster.h"
#include "core/frmUserRec.h"
#include "core/frmUserRecAE.h"
#include "platform/ui/FormFactory.h"

void RegisterUserForms() {
    const auto add = [](const char* name, ui::FormMaker make) {
        ui::SetDefaultFormFactory(QString::fromLatin1(name), std::move(make));
    };
    add("frmLogin", [] { return new frmLogin; });
    add("frmUserRec", [] { return new frmUserRec; });
    add("frmUserRecAE", [] { return new frmUserRecAE; });
    add("frmUserMaster", [] { return new frmUserMaster; });
    add("FrmEnterInName", [] { return new FrmEnterInName; });
    add("Form3Passwords", [] { return new Form3Passwords; });
    add("FrmSecurityCheck", [] { return new FrmSecurityCheck; });
    add("FrmAdminSession", [] { return new FrmAdminSession; });
}
