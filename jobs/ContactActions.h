#pragma once

#include <QString>

// The contact buttons the people editors share. Addresses reach the shell
// percent-encoded.

// "Online Map": with no post code, a beep and "I Need a Post Code"; otherwise the post
// code goes on the clipboard (the user pastes it into the map), the user is told so, and
// the web map `mapAddress` opens. A map that cannot be opened is not reported.
void ShowPostCodeOnMap(const QString& postCode, const QString& mapAddress);

// The e-mail button: with no address, a beep and "I Need an Email Address"; otherwise a
// new mail to the address opens, and a failure gives a beep and "Error in sending Email..".
void SendMailTo(const QString& address);
