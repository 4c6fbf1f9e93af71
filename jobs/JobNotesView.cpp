/*
 * Builds the Notes page: a caption over a multi-line box for the order's notes, exposed as
 * txtEntry7 for the editor to fill and read.
 */
#include "jobs/JobNotesView.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

JobNotesView::JobNotesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame3"));
    txtEntry7 = new QPlainTextEdit(this);
    txtEntry7->setObjectName(QStringLiteral("txtEntry"));
    // Tab moves focus onward instead of typing a tab character.
    txtEntry7->setTabChangesFocus(true);
    txtEntry7->setProperty("Index", 7);
    auto* notes = new QVBoxLayout(this);
    notes->addWidget(new QLabel(QStringLiteral("Notes About this Order"), this));
    notes->addWidget(txtEntry7);
}
