#include "core/frmHelpFiles.h"

#include "core/Main.h"
#include "platform/runtime/AppPath.h"
#include "platform/shell/Shell.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kCaption = QStringLiteral("Help Files");
const QString kName = QStringLiteral("frmHelpFiles");

// A button shows either a document of the HELP folder or a page of the vendor's site.
struct HelpButton {
    int index;
    const char* caption;
    const char* document;
    const char* page;
};

constexpr HelpButton kButtons[] = {
    {0, "General", "General.RTF", nullptr},
    {1, "Getting Started", "Getting Started.RTF", nullptr},
    {2, "ONLINE HELP", nullptr, "/veltora2.htm"},
    {3, "Online Support", nullptr, "/faqs.htm"},
    {4, "Estimating Database", "Estimating and Orders.RTF", nullptr},
    {5, "Sales Invoicing", "Sales Invoicing.RTF", nullptr},
    {6, "What's New", "Whats new.RTF", nullptr},
    {8, "Suppilers Database", "Suppliers Database.RTF", nullptr},
    {9, "Suppliers Books", "Suppliers Books.RTF", nullptr},
    {10, "Using Wizards", "Using Wizards.RTF", nullptr},
    {11, "Business Info", "Business Info.RTF", nullptr},
    {12, "Pricing Groups", "pricing groups.RTF", nullptr},
};

// The smallest size the window may take, in twips.
constexpr int kMinWidth = 9195;
constexpr int kMinHeight = 4500;

} // namespace

frmHelpFiles::frmHelpFiles(QWidget* parent) : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(kCaption);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    RichTextBox2 = new ui::RichTextBox(Picture1);
    RichTextBox2->setObjectName(QStringLiteral("RichTextBox2"));
    RichTextBox2->setReadOnly(true);

    auto* buttons = new QGridLayout;
    int slot = 0;
    for (const HelpButton& b : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), Picture1);
        button->setObjectName(QStringLiteral("Command1"));
        button->setProperty("Index", b.index);
        Command1.insert(b.index, button);
        buttons->addWidget(button, slot / 2, slot % 2);
        ++slot;
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    auto* side = new QVBoxLayout;
    side->addLayout(buttons);
    side->addStretch(1);
    auto* inner = new QHBoxLayout(Picture1);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addLayout(side);
    inner->addWidget(RichTextBox2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Picture1);

    // Tab runs through the buttons as they are laid out, then into the document.
    QList<QWidget*> chain(Command1.cbegin(), Command1.cend());
    chain.append(RichTextBox2);
    ui::SetTabOrder(chain);
    RichTextBox2->setTabChangesFocus(true);
    Command1.value(0)->setFocus();

    resize(ui::TwipsToPixels(QSize(kMinWidth, kMinHeight)));
    Form_Load();
}

void frmHelpFiles::Form_Load() {
    if (Main* main = Main::Instance())
        main->AddToWin(kCaption, kName);
    showDocument(QStringLiteral("General.RTF"));
}

void frmHelpFiles::showDocument(const QString& file) {
    const QString name = QStringLiteral("HELP\\") + file;
    rt::ErrorInfo error;
    if (!RichTextBox2->LoadFile(rt::ResolvePath(name), ui::RichTextBox::rtfRTF, &error))
        RichTextBox2->SetText(
            QStringLiteral("The help document \"%1\" could not be opened: %2").arg(name, error.description));
}

void frmHelpFiles::Command1_Click(int Index) {
    for (const HelpButton& b : kButtons) {
        if (b.index != Index)
            continue;
        if (b.document)
            showDocument(QString::fromLatin1(b.document));
        else
            shell::OpenVendorPage(QString::fromLatin1(b.page)); // a page that does not open is let go
        return;
    }
}

void frmHelpFiles::CommandPass(const QString& srcPerformWhat) {
    Main* main = Main::Instance();
    if (srcPerformWhat == QLatin1String("Edit")) {
        if (main)
            main->ShowSplash(true, false);
    } else if (srcPerformWhat == QLatin1String("Close")) {
        if (main) {
            main->HideTBButton(QString(), true);
            main->Unload(this);
        } else {
            close();
        }
    }
}

void frmHelpFiles::Form_Activate() {
    if (Main* main = Main::Instance()) {
        main->SelectOpenForm(kName);
        main->ShowTBButton(QStringLiteral("ftfffft"), false);
        main->ShowGuideAndAboutFaces();
    }
}

void frmHelpFiles::Form_Deactivate() {
    if (Main* main = Main::Instance()) {
        main->HideTBButton(QString(), true);
        main->RestoreNewEditFaces();
    }
}

void frmHelpFiles::Form_Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    Main* main = Main::Instance();
    if (!main)
        return;
    // An active child that goes is never deactivated, so its verbs and faces go here.
    if (main->ActiveChild() == this)
        Form_Deactivate();
    // A stale entry would open the window again.
    main->RemToWin(kCaption);
}

void frmHelpFiles::Form_Resize() {
    // In the main window the frame is the window the user sizes.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* window = frame ? static_cast<QWidget*>(frame) : this;
    if (window->isMinimized() || window->isMaximized())
        return;
    QSize least = ui::TwipsToPixels(QSize(kMinWidth, kMinHeight));
    const QWidget* area = frame && frame->mdiArea() ? frame->mdiArea()->viewport() : nullptr;
    // In a main window smaller than that, the least size is the client area (but never
    // less than the controls need): a frame reaching past the area's edge would cut the
    // document's text off there.
    if (area)
        least = least.boundedTo(area->size()).expandedTo(frame->minimumSizeHint());
    if (window->width() >= least.width() && window->height() >= least.height())
        return;
    window->resize(window->size().expandedTo(least));
    if (area) {
        QRect placed = frame->geometry();
        placed.moveRight(std::min(placed.right(), area->rect().right()));
        placed.moveBottom(std::min(placed.bottom(), area->rect().bottom()));
        frame->move(std::max(placed.left(), 0), std::max(placed.top(), 0));
    }
}

void frmHelpFiles::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmHelpFiles::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}
