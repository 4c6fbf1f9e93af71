#pragma once

#include "platform/print/Printer.h"

#include <QPrinter>

// The one mapping between the program's duplex modes and Qt's, both ways.
namespace print {

inline QPrinter::DuplexMode ToQtDuplex(Duplex mode) {
    switch (mode) {
    case Duplex::LongSide:
        return QPrinter::DuplexLongSide;
    case Duplex::ShortSide:
        return QPrinter::DuplexShortSide;
    default:
        return QPrinter::DuplexNone;
    }
}

// Auto and None read as single-sided.
inline Duplex FromQtDuplex(QPrinter::DuplexMode mode) {
    switch (mode) {
    case QPrinter::DuplexLongSide:
        return Duplex::LongSide;
    case QPrinter::DuplexShortSide:
        return Duplex::ShortSide;
    default:
        return Duplex::Single;
    }
}

} // namespace print
