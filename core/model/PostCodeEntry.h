#pragma once

#include <QString>

// An entry of the post-code book: its two address lines and its post code.
struct PostCodeEntry {
    QString address1; // town
    QString address2; // area or county
    QString postCode;
};
