#pragma once

#include "core/model/Values.h"
#include "wizards/model/CurtainFile.h"
#include "wizards/model/CurtainQuote.h"
#include "wizards/model/CurtainRecord.h"
#include "wizards/model/CurtainSummary.h"

#include <QString>
#include <vector>

// One curtain as the job keeps it: the record's fields, the summary's VAT rate, and all that
// is worked from them. Every typed figure is read once, here, by the one figure reader; the
// costs are worked in numbers from the figures the record keeps, so a reopened curtain is
// priced exactly as it was saved. The window shows the document; it never prices a box.
class CurtainDocument {
public:
    // A figure of the record that enters the price, with the caption of the box it is typed
    // into and the step that box stands on.
    struct FigureField {
        CurtainRecord::Field field;
        const char* caption;
        int step;
        FigureKind kind = FigureKind::Amount;
    };
    // The priced figures in the order the steps check them.
    static const std::vector<FigureField>& FigureFields();

    // What the record's figures work out to, in numbers, and as the boxes show them.
    struct Worked {
        double widths = 0, metres = 0;
        double fabric = 0;
        double tapeMetres = 0, tape = 0;
        double tieBacks = 0; // quantity × unit price, charged only when tie-backs are needed
        double liningAmount = 0, lining = 0, interliningAmount = 0, interlining = 0;
        double trims = 0;
        double curtainLabour = 0, totalLabour = 0;
        QString tapeMetresText, liningAmountText, interliningAmountText, liningMeasure;
    };

    CurtainDocument() = default;
    // `vatRate` is the summary's rate (percent), which the record does not keep.
    CurtainDocument(CurtainRecord record, QString vatRate);

    const CurtainRecord& Record() const { return m_record; }
    const QString& VatRate() const { return m_vatRate; }
    // The figure of `field` as the one reader read it (0 for a field that is no figure).
    Figure FigureOf(CurtainRecord::Field field) const;
    // The VAT rate as read.
    Figure Rate() const { return m_rate; }

    // The first priced figure of step `step` (every step when -1) that cannot be used, and its
    // refusal naming the box and quoting what was typed. A figure out of the price (lining
    // not ticked, no tie-backs) is not refused. Field null and message empty when all read.
    struct Refused {
        CurtainRecord::Field field = nullptr;
        QString message;
    };
    Refused Refusal(int step = -1) const;
    // The refusal of the VAT rate, "" when it reads.
    QString RateRefusal(const QString& caption) const;

    Worked Work() const;
    curtainquote::Quote Quote() const;
    // A line, sub total, VAT or total worked past the largest figure, refused by its name
    // ("" when the quote is within range): such a price can be neither shown nor handed on.
    QString LimitRefusal() const;

    // The unit the metric measurements are in ("Cms" or "mm").
    QString UnitCaption() const;
    // The item's one-line description in the job.
    QString Description() const;
    // What the summary lists, its money from the quote.
    curtainsummary::Item SummaryItem(const QString& currency) const;
    curtainsummary::Summary Summary(const QString& currency) const;
    // The curtain file's values (the pick-list option is the window's, not the curtain's).
    curtainfile::Values FileValues(const QString& checkListOption) const;

private:
    double value(CurtainRecord::Field field) const { return FigureOf(field).value; }
    bool ticked(CurtainRecord::Field field) const;
    bool charged(CurtainRecord::Field field) const;

    CurtainRecord m_record;
    QString m_vatRate;
    Figure m_rate;
    std::vector<Figure> m_figures; // by FigureFields() position
};
