#include "core/model/Session.h"

Session& CurrentSession() {
    static Session session;
    return session;
}

void Session::Reset() {
    // A closed connection in place of the open one; recordsets still open keep theirs.
    CN = db::Connection();
    DbPath.clear();
    CurrentUser.Clear();
    BusinessInfo.Clear();
    ReportPreview.reset();
    PrintCancelled = false;
}

db::Connection& CN = CurrentSession().CN;
QString& DbPath = CurrentSession().DbPath;
CurrentUserRecord& CurrentUser = CurrentSession().CurrentUser;
BusinessInfoRecord& BusinessInfo = CurrentSession().BusinessInfo;
std::shared_ptr<clsMultiPgPreview>& ReportPreview = CurrentSession().ReportPreview;
bool& PrintCancelled = CurrentSession().PrintCancelled;
