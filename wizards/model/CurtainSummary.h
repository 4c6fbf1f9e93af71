#pragma once

#include "wizards/model/CurtainQuote.h"

#include <QList>
#include <QString>

// The curtain wizard's last step: the summary lines of the item with their prices, the two
// summary texts, the item list the job keeps, and the totals with VAT. Free of widgets: the
// lines show the item as its boxes show it; the money is the quote's.
namespace curtainsummary {

// What the summary lists of one curtain, each text as its box shows it (a line's price too:
// a trim cost the round-up left unformatted is listed so).
struct Item {
    QString style;
    QString track, trackMetric, drop, dropMetric, fullness, repeat, repeatMetric; // as typed
    QString patternsPerDrop, widths, cutDrop, cutDropMetric;                      // as worked out
    QString fabricName, metres, fabricPrice, fabricCost;
    QString tapeMetres, tapeCost;
    bool noTieBacks = false, tieBacks = false; // no tie-backs in the same fabric / tie-backs needed
    QString tieBackSize, tieBackStyle, tieBackCount, tieBackPrice;
    bool lined = false, interlined = false;
    QString liningMeasure; // "Metres" or "Widths"
    QString liningAmount, liningCost, interliningAmount, interliningCost;
    QString trimCost, trimKind, trimDescription, trimName, trimMetres, borderCutSize, trimCostMetres,
        trimPrice;
    QString labourWidths, labourPrice, curtainLabour, tieBackLabour, labourDescription, extraLabour;
    QString unit;     // "Cms" or "mm"
    QString currency; // the business's currency symbol
};

struct Line {
    QString number, label, description, price;
};

struct Summary {
    QList<Line> lines; // grid rows 2, 3, ... (row 1 stays empty)
    QString Text24, Text25, Text36;
};

Summary Build(const Item& item, const curtainquote::Quote& quote);

// The VAT rate box's text once it is left: a number takes one decimal, other text stays.
QString FormatVatRate(const QString& rate);

// The clipboard text of a built summary and its quote; empty when there is nothing to copy.
QString ClipboardText(const QString& Text24, const curtainquote::Quote& quote);

} // namespace curtainsummary
