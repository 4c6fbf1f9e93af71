#pragma once

// What a curtain costs, in numbers: the figures its price is made of, each read once by the
// one figure reader (ReadFigure) from what the user typed or the steps worked out, and the
// quote they give. The quote is the price the job is handed; the wizard's boxes show it.
namespace curtainquote {

// The priced figures of one curtain. The cost boxes are open to typing (the steps work each
// out from its amount and price, and the user may put another figure over it), so the quote
// charges the costs as they stand.
struct Inputs {
    double fabric = 0; // fabric cost: metres × price per metre
    double tape = 0;   // heading tape cost: tape metres × price per metre
    bool tieBacks = false;
    double tieBackCount = 0, tieBackPrice = 0;
    bool lined = false, interlined = false;
    double lining = 0, interlining = 0; // amount × price per metre or width
    double trims = 0;                   // trim metres × price per metre
    double curtainLabour = 0;           // widths × price per width
    double tieBackLabour = 0, extraLabour = 0;
    double vatRate = 0; // percent, on the sub total
};

struct Quote {
    double fabric = 0, tape = 0, tieBacks = 0, lining = 0, interlining = 0, trims = 0;
    double labour = 0;   // curtain make-up, tie-backs labour and extra labour
    double items = 0;    // what the lines add up to
    double subTotal = 0; // the item's price, what the job is handed
    double vat = 0;      // on the sub total, to the penny
    double total = 0;    // the sub total with its VAT
};

// The quote of the figures: the lines in the order the summary lists them, the sub total,
// the VAT at the inputs' rate and the total with it.
Quote Price(const Inputs& in);

// The quote with the VAT of another rate added into its sub total (the summary's hidden rate
// box); its VAT is that rate's, its total stays.
Quote WithRateInSubTotal(Quote quote, double rate);

} // namespace curtainquote
