#pragma once

#include "core/model/RecordStore.h"

#include <QString>
#include <functional>
#include <optional>

// What the job editor hands to the purchase-order editor ("frmStockOnOrderAE", opened by
// name) for one product line of a job. The editor's dialog result is Accepted only when
// the order was saved, so the opener marks the line only then.
struct JobOrderLine {
    QString reference;   // the job's order number
    QString customer;    // the customer's name, "," and the customer's code
    QString description; // the product line's description: the supplier up to its first ","
    QString qty;
    // Stores the job's mark of the line; the order's save runs it inside its own
    // transaction, so that the order and the mark are kept together or not at all. Nothing
    // when the user, asked about another copy's change of the job, went back: then neither
    // is stored.
    std::function<std::optional<SaveResult>()> keepMark;
    // The line's own supplier (a catalogue product's); empty for a typed line, whose
    // description then names the supplier.
    QString supplier = {};
};

// The supplier an order raised from `line` is for: the catalogue product's supplier now when
// the product the line names (its description up to the first ",") is in the catalogue, by the
// name of its supplier record when it names one; otherwise the line's supplier as typed ("" for
// none: the description is taken as it is). A supplier need not be on record to be ordered
// from. Nothing, with the database's error in `error`, when the records cannot be read.
std::optional<QString> OrderSupplier(const JobOrderLine& line, rt::ErrorInfo* error = nullptr);
