#pragma once

#include "wizards/model/WizardItems.h"

namespace wizarditems {

// The window's next item number from the counter all wizards share, dated `day`. Empty when
// no number can be taken (another copy of the program holds the write lock, or a database
// error): the user has then been told why, and the caller keeps no number rather than one
// ending in "-0".
QString NewItemNumber(const QString& window, const QDate& day = QDate::currentDate());

} // namespace wizarditems
