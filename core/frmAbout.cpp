/*
 * Builds a fixed-size white About dialog showing the application title and version. Escape closes
 * it through Form_KeyPress, and each showing centres it on its screen.
 */
#include "core/frmAbout.h"

#include "platform/runtime/AppInfo.h"
#include "platform/ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // 4500 by 4320 twips, converted to pixels.
    setFixedSize(ui::TwipsToPixels(4500), ui::TwipsToPixels(4320));
    // Auto-fill is needed for the white Window colour of the palette to be painted.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* name = new QLabel(rt::AppTitle(), this);
    name->setObjectName(QStringLiteral("lblTitle"));
    auto* version = new QLabel(QStringLiteral("Version ") + rt::AppVersion(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

void frmAbout::Form_KeyPress(int KeyAscii) {
    // 27 is the Escape character code; any other value does nothing.
    if (KeyAscii == 27)
        reject();
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        Form_KeyPress(27);
    else
        QDialog::keyPressEvent(event);
}

void frmAbout::showEvent(QShowEvent* event) {
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
