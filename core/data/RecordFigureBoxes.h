#pragma once

#include "core/data/modFunction.h"
#include "core/model/HeldFigure.h"

#include <QList>

class QLineEdit;

// A box showing one figure column of a record, with the figure the column held when the record
// was loaded.
struct RecordFigureBox {
    QLineEdit* box;
    QString caption;
    FigureKind kind;
    HeldFigure loaded;
};

// Whether the user can reach the box to type into it: it is shown, or stands on a page of tabs not
// in front, and it takes typing.
bool TypedInto(const QLineEdit* box);
// True when the box still shows a stored text that is no figure and the user cannot reach it to
// type into it (hidden, on a hidden frame, read-only or disabled): the record keeps that text as
// stored. A box the user can type into, on any page of tabs, is always checked, so what it shows
// is refused by its caption.
bool KeptAsStored(const RecordFigureBox& b);
// The figure the box gives its record: the stored text kept (KeptAsStored), else its text read
// by the one reader. Only for a box whose check passed (FiguresToCheck).
HeldFigure BoxFigure(const RecordFigureBox& b);
// The same, with an empty box as 0, for the records that store an empty box as 0.
HeldFigure BoxFigureOrZero(const RecordFigureBox& b);
// The boxes to check before saving: all but those keeping a stored text.
QList<FigureBox> FiguresToCheck(const QList<RecordFigureBox>& boxes);
