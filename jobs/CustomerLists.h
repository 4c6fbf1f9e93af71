#pragma once

#include <QString>

// What the customer windows share: opening the customer editor, mailing a customer.

// Shows the customer editor modally: State 0 new, 1 edit of `pk`; `txtinfo` is the
// opener's mode.
void OpenCustomerEditor(int state, int pk, const QString& txtinfo = QStringLiteral("0"));

// Opens a new mail to `address` with the desktop's mail program. No address: a beep and
// "I Need an Email Address"; a mail program that cannot be started: a beep and "Error in
// sending Email..".
void MailCustomer(const QString& address);
