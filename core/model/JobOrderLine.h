#pragma once

#include "core/model/RecordStore.h"

#include <QString>
#include <functional>
#include <optional>

// What came of an order raised from a job line, stored with the job's mark of the line
// (JobOrderLine::saveWithMark).
enum class OrderMark {
    Stored,  // the order is stored, with the mark (or held for the job's save)
    Failed,  // nothing is stored: the database failed (OrderMarkResult::save says how)
    Back,    // nothing is stored: the user went back; the order stays as typed for another try
    Refused, // nothing is stored: the line cannot be ordered, and the user has been told why
};
struct OrderMarkResult {
    OrderMark outcome = OrderMark::Stored;
    SaveResult save = {}; // the failure, when Failed
};

// What the job editor hands to the purchase-order editor ("frmStockOnOrderAE", opened by
// name) for one product line of a job. The editor's dialog result is Accepted only when
// the order was saved.
struct JobOrderLine {
    QString reference;   // the job's order number
    QString customer;    // the customer's name, "," and the customer's code
    QString description; // the product line's description: the supplier up to its first ","
    QString qty;
    // Stores the order (`writeOrder`, the order with key `orderKey`) and the job's mark of the
    // line together or not at all, in one short write transaction against the job as stored
    // now; what is asked (another copy's change of the job) is asked before that transaction,
    // never while it is open. Empty: the order is stored on its own.
    std::function<OrderMarkResult(int orderKey, const std::function<SaveResult()>& writeOrder)> saveWithMark;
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
