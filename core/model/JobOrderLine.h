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
    // transaction, so that the order and the mark are kept together or not at all.
    std::function<SaveResult()> keepMark;
    // The line's own supplier (a catalogue product's); empty for a typed line, whose
    // description then names the supplier.
    QString supplier = {};
};

// The supplier an order raised from `line` is for, as the supplier records name it. A catalogue
// product's line names its supplier (`supplier`); when that supplier is no longer in the
// records, the order is for the product's supplier now, the product found by the code the
// description begins with. A typed line (no `supplier`) names its supplier in its description,
// freely: "" then, for the description to be taken as it is. Nothing, with the refusal naming
// the supplier and the product in `refusal`, when the product is gone too; nothing, with the
// database's error in `error` (and no refusal), when the records cannot be read.
std::optional<QString> OrderSupplier(const JobOrderLine& line, QString& refusal,
                                     rt::ErrorInfo* error = nullptr);
