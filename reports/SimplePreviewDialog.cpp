/*
 * Shows a report's page images one at a time in a dialog, and records on the engine whether the
 * report is to be drawn again on the printer. The constructor builds the widgets and connects each
 * button to its handler. ShowPage alone loads an image and updates the counter; Previous and Next
 * only move the index. Print All sets SendToPrinter before closing, and the report loop reads that
 * flag once the dialog returns.
 */
#include "reports/SimplePreviewDialog.h"

#include "reports/clsMultiPgPreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

SimplePreviewDialog::SimplePreviewDialog(clsMultiPgPreview& engine, int lastPage, QWidget* parent)
    : QDialog(parent), m_engine(engine), m_lastPage(lastPage) {
    setObjectName(QStringLiteral("SimplePreviewDialog"));
    setWindowTitle(engine.ReportTitle().isEmpty() ? QStringLiteral("Print Preview") : engine.ReportTitle());

    m_page = new QLabel(this);
    m_page->setObjectName(QStringLiteral("m_page"));
    m_page->setAlignment(Qt::AlignCenter);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_page);
    scroll->setWidgetResizable(true);

    m_pageInfo = new QLabel(this);
    m_pageInfo->setObjectName(QStringLiteral("m_pageInfo"));
    m_cmdPrevious = new QPushButton(QStringLiteral("Prev. Page"), this);
    m_cmdPrevious->setObjectName(QStringLiteral("m_cmdPrevious"));
    m_cmdNext = new QPushButton(QStringLiteral("Next Page"), this);
    m_cmdNext->setObjectName(QStringLiteral("m_cmdNext"));
    m_cmdPrintAll = new QPushButton(QStringLiteral("Print All"), this);
    m_cmdPrintAll->setObjectName(QStringLiteral("m_cmdPrintAll"));
    m_cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    m_cmdExit->setObjectName(QStringLiteral("m_cmdExit"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdPrevious);
    buttons->addWidget(m_pageInfo);
    buttons->addWidget(m_cmdNext);
    buttons->addStretch();
    buttons->addWidget(m_cmdPrintAll);
    buttons->addWidget(m_cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addLayout(buttons);
    resize(900, 700);

    connect(m_cmdPrevious, &QPushButton::clicked, this, &SimplePreviewDialog::cmdPrevious_Click);
    connect(m_cmdNext, &QPushButton::clicked, this, &SimplePreviewDialog::cmdNext_Click);
    connect(m_cmdPrintAll, &QPushButton::clicked, this, &SimplePreviewDialog::cmdPrintAll_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &SimplePreviewDialog::cmdExit_Click);
    // The first page is loaded before the dialog opens, so the counter is never blank.
    ShowPage(0);
}

void SimplePreviewDialog::ShowPage(int index) {
    // Clamping makes Previous on the first page and Next on the last page do nothing. With
    // lastPage below zero the range stays 0..0; for example, lastPage -1 shows "1 of 0".
    m_current = std::clamp(index, 0, std::max(0, m_lastPage));
    const QPixmap picture(m_engine.PageFile(m_current));
    // A missing or unreadable image gives a null pixmap, so the page number, counted from 1, is
    // shown as text instead.
    if (picture.isNull())
        m_page->setText(QStringLiteral("Page %1 cannot be shown.").arg(m_current + 1));
    else
        m_page->setPixmap(picture);
    m_pageInfo->setText(QStringLiteral("%1 of %2").arg(m_current + 1).arg(m_lastPage + 1));
}

void SimplePreviewDialog::cmdPrevious_Click() {
    ShowPage(m_current - 1);
}

void SimplePreviewDialog::cmdNext_Click() {
    ShowPage(m_current + 1);
}

void SimplePreviewDialog::cmdPrintAll_Click() {
    // Setting the flag before accepting makes the report loop run one more pass, on the printer.
    m_engine.SendToPrinter(true);
    accept();
}

void SimplePreviewDialog::cmdExit_Click() {
    // With the flag false, the report loop stops after this preview.
    m_engine.SendToPrinter(false);
    reject();
}
