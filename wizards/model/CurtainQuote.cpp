/*
 * Turns a curtain's priced figures into a quote. Price copies each cost line and charges the
 * optional ones only when chosen, then adds them up and takes VAT and the total from that sum.
 * WithRateInSubTotal reworks a finished quote so that another rate's VAT sits inside its sub
 * total.
 */
#include "wizards/model/CurtainQuote.h"

#include "core/model/Vat.h"
#include "wizards/model/CurtainCosting.h"

namespace curtainquote {

Quote Price(const Inputs& in) {
    Quote q;
    q.fabric = in.fabric;
    q.tape = in.tape;
    // An unticked tie-backs option charges 0, whatever count and price were typed.
    q.tieBacks = in.tieBacks ? costing::Cost(in.tieBackCount, in.tieBackPrice) : 0;
    q.lining = in.lined ? in.lining : 0;
    q.interlining = in.interlined ? in.interlining : 0;
    q.trims = in.trims;
    q.labour = in.curtainLabour + in.tieBackLabour + in.extraLabour;
    // Added line by line in the summary's order, so the total is the one its lines show.
    for (double line : {q.fabric, q.tape, q.tieBacks, q.lining, q.interlining, q.trims, in.curtainLabour,
                        in.tieBackLabour, in.extraLabour})
        q.items += line;
    q.subTotal = q.items;
    q.vat = vat::On(q.subTotal, in.vatRate);
    q.total = q.subTotal + q.vat;
    return q;
}

Quote WithRateInSubTotal(Quote quote, double rate) {
    quote.vat = vat::On(quote.items, rate);
    // The total is not touched here, so it keeps the value Price gave it.
    quote.subTotal = quote.items + quote.vat;
    return quote;
}

} // namespace curtainquote
