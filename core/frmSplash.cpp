/*
 * Builds the frameless splash and about box, and closes it on a timer, a left click, a key release
 * or the Clear button. Call OpenFor before Form_Load: Form_Load and each tick read DisableLoader
 * to decide whether the splash closes by itself. Every way out goes through Unload, which stops
 * the timer, resets the tick count and accepts the dialog.
 */
#include "core/frmSplash.h"

#include "platform/runtime/AppInfo.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(rt::AppTitle());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    auto* title = new QLabel(rt::AppTitle(), this);
    title->setObjectName(QStringLiteral("lblProductName"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    auto* vendor = new QLabel(QStringLiteral("Tarn Oak Software"), this);
    vendor->setObjectName(QStringLiteral("lblCompany"));
    auto* platform = new QLabel(QStringLiteral("Windows"), this);
    platform->setObjectName(QStringLiteral("lblPlatform"));

    Command2 = new QPushButton(QStringLiteral("Clear"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Credits"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Credits stays hidden unless OpenFor is called with credits set.
    Command1->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addWidget(title);
    layout->addWidget(lblVersion);
    layout->addStretch(1);
    layout->addWidget(vendor);
    layout->addWidget(platform);
    layout->addLayout(buttons);
    resize(480, 300);

    // The splash closes at the second timeout, so about 12 seconds (2 × 6000 ms) after Form_Load
    // starts the timer.
    tmrUnload.setInterval(6000);
    connect(&tmrUnload, &QTimer::timeout, this, &frmSplash::tmrUnload_Timer);
    connect(Command2, &QPushButton::clicked, this, &frmSplash::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmSplash::Command1_Click);
}

void frmSplash::OpenFor(bool disableLoader, bool credits) {
    DisableLoader = disableLoader;
    if (credits)
        Command1->setVisible(true);
}

void frmSplash::Form_Load() {
    lblVersion->setText(QStringLiteral("Version ") + rt::AppVersion());
    if (!DisableLoader)
        tmrUnload.start();
}

void frmSplash::tmrUnload_Timer() {
    // Checked on every tick as well, so a DisableLoader set after Form_Load still keeps the splash
    // open.
    if (DisableLoader)
        return;
    // The tick count grows across timeouts: the first timeout brings it to 1, the second to 2,
    // which closes the splash.
    if (++m_ticks >= 2)
        Unload();
}

void frmSplash::Form_Click() {
    Unload();
}
void frmSplash::Form_KeyUp() {
    Unload();
}
void frmSplash::Command2_Click() {
    Unload();
}

void frmSplash::Command1_Click() {
    MsgBox(rt::AppTitle() + QStringLiteral(" Version ") + rt::AppVersion() +
               QStringLiteral("\nTarn Oak Software\n\nBuilt with Qt, SQLite, libsodium and libxlsxwriter."),
           vb::vbInformation);
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Form_Click();
}

void frmSplash::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat releases are skipped, so a held key closes the splash only when it is really let
    // go.
    if (!event->isAutoRepeat())
        Form_KeyUp();
}

void frmSplash::Unload() {
    tmrUnload.stop();
    // The count goes back to zero, so a later Form_Load on the same dialog again waits two full
    // ticks.
    m_ticks = 0;
    done(QDialog::Accepted);
}
