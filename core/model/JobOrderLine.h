#pragma once

#include "core/model/RecordStore.h"

#include <QString>
#include <functional>

// What the job editor hands to the purchase-order editor ("frmStockOnOrderAE", opened by
// name) for one product line of a job. The editor's dialog result is Accepted only when
// the order was saved, so the opener marks the line only then.
struct JobOrderLine {
    QString reference;   // the job's order number
    QString customer;    // the customer's name, "," and the customer's code
    QString description; // the product line's description: the supplier up to its first ","
    QString qty;
    // Stores the job's mark of the line; the order's save runs it inside its own
    // transaction, so that the order and the mark are kept together or not at all.
    std::function<SaveResult()> keepMark;
    // The line's own supplier (a catalogue product's); empty for a typed line, whose
    // description then names the supplier.
    QString supplier = {};
};
