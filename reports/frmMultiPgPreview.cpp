/*
 * Shows the engine's finished report pages as images, one at a time, in a dialog with a tool panel
 * on the right and floating panels for go to, print options and folder choice. PageNumber holds
 * the last 0-based page index and m_current the page shown. The page label Picture1 sits at
 * natural size and scrolls by moving to m_pagePos, which is the negated scroll offset; the scroll
 * bars count in twips and m_pagePos in pixels. Fit mode draws a scaled copy into picFullPage
 * instead. Leaving by Exit, Escape or the window's close button tells the engine not to print,
 * Print All tells it to print and accepts, and done() deletes the page files once.
 */
#include "reports/frmMultiPgPreview.h"

#include "core/data/ShowAndLogError.h"
#include "platform/print/PageSink.h"
#include "platform/print/Printer.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/runtime/FileCopy.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/Named.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbInput.h"
#include "platform/ui/WaitCursor.h"
#include "reports/ReportHosts.h"
#include "reports/clsMultiPgPreview.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

namespace {

using ui::Named;

constexpr int kPanelWidth = 104; // the tool panel, pixels
constexpr int kBarHeight = 20;   // the horizontal scroll bar's panel
// Base file name for copied pages when the report title cannot serve as one, and the fallback when
// a copy under the title's name fails.
const QString kDefaultBase = QStringLiteral("PPview");

// std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Round(double value) {
    return int(std::lround(value));
}

// Scroll bar range over a share of a page extent, with a small step of a tenth and a large step of
// half the maximum; e.g. 11000 twips at share 0.5 gives max 5500, small 550, large 2750.
frmMultiPgPreview::ScrollRange RangeOf(int extentTwips, double share) {
    frmMultiPgPreview::ScrollRange range;
    range.max = Round(extentTwips * share);
    range.small = Round(range.max * 0.1);
    range.large = Round(range.max * 0.5);
    return range;
}

void Apply(QScrollBar* bar, const frmMultiPgPreview::ScrollRange& range) {
    bar->setRange(range.min, range.max);
    bar->setSingleStep(range.small);
    bar->setPageStep(range.large);
}

// A step the bar cannot take is ignored rather than cut short.
void StepBar(QScrollBar* bar, int step) {
    // E.g. at value 300 with a step of -550 the sum is -250, below the minimum, so the bar stays
    // at 300 rather than going to 0.
    const int value = bar->value() + step;
    if (value >= bar->minimum() && value <= bar->maximum())
        bar->setValue(value);
}

} // namespace

// PageNumber is the last page's index, clamped at 0. Every widget is a child with a fixed pixel
// geometry, and the floating panels stay hidden until their buttons open them.
frmMultiPgPreview::frmMultiPgPreview(clsMultiPgPreview& engine, int lastPage, QWidget* parent)
    : QDialog(parent), PageNumber(std::max(0, lastPage)), m_engine(engine) {
    setObjectName(QStringLiteral("frmMultiPgPreview"));
    setWindowTitle(engine.ReportTitle().isEmpty() ? rt::AppTitle() : engine.ReportTitle());
    setAutoFillBackground(true);

    // StrongFocus lets the page take key focus; its keys are handled on release in eventFilter.
    Picture1 = Named(new QLabel(this), QStringLiteral("Picture1"));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setStyleSheet(QStringLiteral("background: white"));
    // The scaled view used in fit mode, shown in place of Picture1.
    picFullPage = Named(new QLabel(this), QStringLiteral("picFullPage"));
    picFullPage->setFocusPolicy(Qt::StrongFocus);
    picFullPage->hide();

    // The tool panel; LayOut pins it to the window's right edge at full height.
    Picture2 = Named(new QFrame(this), QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Panel);
    Picture2->setAutoFillBackground(true);
    cmdFullPage = Named(new QCheckBox(QStringLiteral("&Fit"), Picture2), QStringLiteral("cmdFullPage"));
    cmdFullPage->setToolTip(QStringLiteral("Fit Page"));
    cmdFullPage->setGeometry(8, 8, 88, 26);
    cmdGoTo = Named(new QPushButton(QStringLiteral("&Goto"), Picture2), QStringLiteral("cmdGoTo"));
    cmdGoTo->setToolTip(QStringLiteral("Goto Page"));
    cmdGoTo->setGeometry(8, 40, 88, 28);
    Command1[0] = Named(new QPushButton(QStringLiteral("<"), Picture2), QStringLiteral("Command1_0"));
    Command1[0]->setToolTip(QStringLiteral("Prev. Page"));
    Command1[0]->setGeometry(8, 74, 42, 28);
    Command1[1] = Named(new QPushButton(QStringLiteral(">"), Picture2), QStringLiteral("Command1_1"));
    Command1[1]->setToolTip(QStringLiteral("Next Page"));
    Command1[1]->setGeometry(54, 74, 42, 28);
    cmd_quit = Named(new QPushButton(QStringLiteral("E&xit"), Picture2), QStringLiteral("cmd_quit"));
    cmd_quit->setToolTip(QStringLiteral("Close"));
    cmd_quit->setGeometry(8, 108, 88, 28);
    cmd_print = Named(new QPushButton(QStringLiteral("&Print"), Picture2), QStringLiteral("cmd_print"));
    cmd_print->setToolTip(QStringLiteral("Print Options"));
    cmd_print->setGeometry(8, 142, 88, 28);
    Label1 = Named(new QLabel(QStringLiteral("P 1"), Picture2), QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(4, 176, 96, 54);
    // LayOut sizes this bar to run from below Label1 down to 8 pixels above the panel's bottom.
    VScroll1 = Named(new QScrollBar(Qt::Vertical, Picture2), QStringLiteral("VScroll1"));

    // The bottom strip holding the horizontal bar; UpdatePageInfo shows it only when the page is
    // wider than the space left of the tool panel.
    picHScroll = Named(new QFrame(this), QStringLiteral("picHScroll"));
    picHScroll->setAutoFillBackground(true);
    picHScroll->hide();
    HScroll1 = Named(new QScrollBar(Qt::Horizontal, picHScroll), QStringLiteral("HScroll1"));

    picGoto = Named(new QFrame(this), QStringLiteral("picGoto"));
    picGoto->setFrameShape(QFrame::Panel);
    picGoto->setAutoFillBackground(true);
    picGoto->resize(120, 104);
    Label5 = Named(new QLabel(QStringLiteral("Goto Page#"), picGoto), QStringLiteral("Label5"));
    Label5->setGeometry(6, 4, 108, 36);
    txtGoto = Named(new QLineEdit(QStringLiteral("1"), picGoto), QStringLiteral("txtGoto"));
    txtGoto->setGeometry(6, 44, 108, 24);
    cmdGotoOK = Named(new QPushButton(QStringLiteral("&Ok"), picGoto), QStringLiteral("cmdGotoOK"));
    cmdGotoOK->setGeometry(6, 72, 108, 26);
    picGoto->hide();

    picPrintOptions = Named(new QFrame(this), QStringLiteral("picPrintOptions"));
    picPrintOptions->setFrameShape(QFrame::Panel);
    picPrintOptions->setAutoFillBackground(true);
    picPrintOptions->resize(240, 250);
    Label3 = Named(new QLabel(QStringLiteral("Print Options"), picPrintOptions), QStringLiteral("Label3"));
    Label3->setGeometry(8, 4, 224, 22);
    const QStringList options{QStringLiteral("Copy page to clipboard"), QStringLiteral("Print Current Page"),
                              QStringLiteral("Print Pages"), QStringLiteral("Print All"),
                              QStringLiteral("Copy all pages to a Folder")};
    for (int i = 0; i < 5; ++i) {
        // Rows go 30, 62, 94, and then 154 and 186: the extra 28 pixels after the third option
        // leave room for the From/To boxes at 120 under "Print Pages".
        const int top = 30 + 32 * i + (i > 2 ? 28 : 0);
        optPrint[i] = Named(new QRadioButton(picPrintOptions), QStringLiteral("optPrint_%1").arg(i));
        optPrint[i]->setGeometry(8, top, 22, 22);
        optText[i] = Named(new QLabel(options[i], picPrintOptions), QStringLiteral("optText_%1").arg(i));
        optText[i]->setGeometry(34, top, 200, 22);
        // The filter turns a press on the label text into selecting its radio button.
        optText[i]->installEventFilter(this);
        connect(optPrint[i], &QRadioButton::clicked, this, [this, i] { optPrint_Click(i); });
    }
    txtFrom = Named(new QLineEdit(QStringLiteral("1"), picPrintOptions), QStringLiteral("txtFrom"));
    txtFrom->setGeometry(34, 120, 56, 24);
    Label2 = Named(new QLabel(QStringLiteral("To"), picPrintOptions), QStringLiteral("Label2"));
    Label2->setGeometry(96, 120, 24, 24);
    txtTo = Named(new QLineEdit(QStringLiteral("1"), picPrintOptions), QStringLiteral("txtTo"));
    txtTo->setGeometry(124, 120, 56, 24);
    cmdPrint = Named(new QPushButton(QStringLiteral("O&k"), picPrintOptions), QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(150, 216, 82, 28);
    lblPrintingPg = Named(new QLabel(picPrintOptions), QStringLiteral("lblPrintingPg"));
    lblPrintingPg->setGeometry(8, 216, 224, 28);
    lblPrintingPg->hide();
    picPrintOptions->hide();

    picGetFolder = Named(new QFrame(this), QStringLiteral("picGetFolder"));
    picGetFolder->setFrameShape(QFrame::Panel);
    picGetFolder->setAutoFillBackground(true);
    picGetFolder->resize(300, 330);
    Label4 =
        Named(new QLabel(QStringLiteral(" Select a Directory: "), picGetFolder), QStringLiteral("Label4"));
    Label4->setGeometry(8, 4, 284, 22);
    Drive1 = Named(new QLabel(picGetFolder), QStringLiteral("Drive1"));
    Drive1->setGeometry(8, 28, 284, 22);
    Dir1 = Named(new QListWidget(picGetFolder), QStringLiteral("Dir1"));
    Dir1->setGeometry(8, 54, 284, 200);
    cmdUpOne = Named(new QPushButton(QStringLiteral("&Up"), picGetFolder), QStringLiteral("cmdUpOne"));
    cmdUpOne->setGeometry(8, 260, 90, 28);
    cmdNewFolder =
        Named(new QPushButton(QStringLiteral("&New Folder"), picGetFolder), QStringLiteral("cmdNewFolder"));
    cmdNewFolder->setGeometry(104, 260, 100, 28);
    cmdOpen = Named(new QPushButton(QStringLiteral("O&k"), picGetFolder), QStringLiteral("cmdOpen"));
    cmdOpen->setGeometry(110, 294, 88, 28);
    cmdQuit = Named(new QPushButton(QStringLiteral("&Cancel"), picGetFolder), QStringLiteral("cmdQuit"));
    cmdQuit->setGeometry(204, 294, 88, 28);
    picGetFolder->hide();

    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(cmdFullPage, &QCheckBox::clicked, this, &frmMultiPgPreview::cmdFullPage_Click);
    connect(cmdGoTo, &QPushButton::clicked, this, &frmMultiPgPreview::cmdGoTo_Click);
    connect(cmd_quit, &QPushButton::clicked, this, &frmMultiPgPreview::cmd_quit_Click);
    connect(cmd_print, &QPushButton::clicked, this, &frmMultiPgPreview::cmd_print_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmMultiPgPreview::VScroll1_Change);
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmMultiPgPreview::HScroll1_Change);
    connect(txtGoto, &QLineEdit::textChanged, this, &frmMultiPgPreview::txtGoto_Change);
    connect(cmdGotoOK, &QPushButton::clicked, this, &frmMultiPgPreview::cmdGotoOK_Click);
    connect(txtFrom, &QLineEdit::textChanged, this, &frmMultiPgPreview::txtFrom_Change);
    connect(txtTo, &QLineEdit::textChanged, this, &frmMultiPgPreview::txtTo_Change);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMultiPgPreview::cmdPrint_Click);
    connect(Dir1, &QListWidget::itemActivated, this, &frmMultiPgPreview::Dir1_Open);
    connect(cmdUpOne, &QPushButton::clicked, this, &frmMultiPgPreview::cmdUpOne_Click);
    connect(cmdNewFolder, &QPushButton::clicked, this, &frmMultiPgPreview::cmdNewFolder_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMultiPgPreview::cmdOpen_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmMultiPgPreview::cmdQuit_Click);
    // eventFilter drives keys and mouse for these widgets; Dir1 is watched through its viewport
    // because that is where its mouse events arrive.
    for (QWidget* watched : std::initializer_list<QWidget*>{Picture1, picFullPage, VScroll1, HScroll1,
                                                            txtGoto, txtFrom, txtTo, Dir1->viewport()})
        watched->installEventFilter(this);

    // A click on a panel is the panel's, not the window's (which hides the panels).
    for (QWidget* panel :
         std::initializer_list<QWidget*>{Picture2, picHScroll, picGoto, picPrintOptions, picGetFolder})
        panel->setAttribute(Qt::WA_NoMousePropagation);

    // The page must load before the ranges are set, because both ranges come from m_image's size;
    // if page 0 cannot be read, the image stays null and both ranges come out as 0.
    LoadPage(0);
    Apply(VScroll1, VerticalRange(m_image.size()));
    Apply(HScroll1, HorizontalRange(m_image.size()));
    ShowFolder(QDir::homePath());
    // Fills the screen's available area; LayOut then places the panels for that size.
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    LayOut();
}

// ---------------------------------------------------------------- layout rules

frmMultiPgPreview::ScrollRange frmMultiPgPreview::VerticalRange(const QSize& pagePixels) {
    // The vertical bar reaches half the page height in twips.
    return RangeOf(ui::PixelsToTwips(pagePixels.height()), 0.5);
}

frmMultiPgPreview::ScrollRange frmMultiPgPreview::HorizontalRange(const QSize& pagePixels) {
    // The horizontal bar reaches a quarter of the page width in twips.
    return RangeOf(ui::PixelsToTwips(pagePixels.width()), 0.25);
}

// The area in twips that fit mode draws into. When wide (the horizontal strip is shown), the width
// is the space left of the panel less 100 and the height is 0.773 of that. Otherwise the height is
// the window less 100, the width is 0.773 of it, and the box is centred; e.g. a 15000×9000 window
// with a 1560 panel gives height 8900, width 6880 and left 3280.
QRect frmMultiPgPreview::FitBox(const QSize& windowTwips, int panelTwips, bool wide) {
    if (wide) {
        const int width = windowTwips.width() - panelTwips - 100;
        return QRect(50, 50, width, Round(0.773 * width));
    }
    const int height = windowTwips.height() - 100;
    const int width = Round(0.773 * height);
    return QRect((windowTwips.width() - panelTwips - width) / 2, 0, width, height);
}

// Largest rectangle with the page's aspect ratio inside the box, centred on the spare axis. E.g.
// an 850×1100 page (ratio 1.2941) in a 6880×8900 box (ratio 1.2936): the box is relatively wider,
// so width = round(8900 / 1.2941) = 6877 and left moves by 1. An empty page or box returns the box
// itself.
QRect frmMultiPgPreview::FitPage(const QRect& box, const QSize& pagePixels) {
    if (pagePixels.isEmpty() || box.isEmpty())
        return box;
    const double ratio = double(pagePixels.height()) / pagePixels.width();
    if (double(box.height()) / box.width() > ratio) {
        const int height = Round(ratio * box.width());
        return QRect(box.left(), box.top() + (box.height() - height) / 2, box.width(), height);
    }
    const int width = Round(box.height() / ratio);
    return QRect(box.left() + (box.width() - width) / 2, box.top(), width, box.height());
}

// Uses the trimmed title as the copy base name, unless it is empty, "." or "..", or contains a
// slash, a backslash or a control character; that keeps the copies inside the chosen folder.
QString frmMultiPgPreview::CopyBaseName(const QString& title) {
    const QString base = title.trimmed();
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return kDefaultBase;
    for (const QChar c : base)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32)
            return kDefaultBase;
    return base;
}

// Pixels left of the tool panel, the space available to the page.
int frmMultiPgPreview::FreeWidth() const {
    return width() - Picture2->width();
}

// The tool panel and the bottom strip are raised because the page label moves underneath them
// while scrolling. The horizontal bar is 500 twips shorter than the strip.
void frmMultiPgPreview::LayOut() {
    Picture2->setGeometry(width() - kPanelWidth, 0, kPanelWidth, height());
    const int scrollTop = Label1->geometry().bottom() + 4;
    VScroll1->setGeometry(kPanelWidth / 2 - 8, scrollTop, 16, std::max(0, height() - scrollTop - 8));
    picHScroll->setGeometry(0, height() - kBarHeight, FreeWidth(), kBarHeight);
    HScroll1->setGeometry(0, 0, std::max(0, FreeWidth() - ui::TwipsToPixels(500)), kBarHeight);
    Picture2->raise();
    picHScroll->raise();
    UpdatePageInfo();
}

void frmMultiPgPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

// ---------------------------------------------------------------- pages

bool frmMultiPgPreview::LoadPage(int index) {
    // On a read failure the previous image and pixmap stay as they were; the shown callers ignore
    // the result.
    const QImage image(m_engine.PageFile(index));
    if (image.isNull())
        return false;
    m_image = image;
    Picture1->setPixmap(QPixmap::fromImage(m_image));
    // The label takes the image's own size, so scroll offsets map one to one onto page pixels.
    Picture1->resize(m_image.size());
    return true;
}

void frmMultiPgPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

// Runs on each show: it centres a page narrower than the free space, matches the Fit box to
// whether the fit view is showing, and puts the page range into the go-to prompt.
void frmMultiPgPreview::Form_Activate() {
    UpdatePageInfo();
    if (FreeWidth() > Picture1->width()) {
        m_pagePos = QPoint((FreeWidth() - Picture1->width()) / 2, 0);
        Picture1->move(m_pagePos);
    }
    cmdFullPage->setChecked(picFullPage->isVisible());
    Label5->setText(QStringLiteral("Goto Page#\n(1 to %1)").arg(PageNumber + 1));
    Picture1->setFocus();
}

void frmMultiPgPreview::UpdatePageInfo() {
    // E.g. page 3 of 7 reads "3", "-- of --", "7" on three lines.
    Label1->setText(QStringLiteral("%1\n-- of --\n%2").arg(m_current + 1).arg(PageNumber + 1));
    picHScroll->setVisible(Picture1->width() > FreeWidth());
    // The vertical bar shows once the page is at least as tall as the whole window.
    VScroll1->setVisible(Picture1->height() >= height());
    // The window size may have changed, so the fit view is redrawn.
    if (picFullPage->isVisible())
        DoFit();
}

void frmMultiPgPreview::ShowPage(int index, bool hideFolder) {
    // Clamping makes "previous" on the first page and "next" on the last reload the same page.
    m_current = std::clamp(index, 0, PageNumber);
    LoadPage(m_current);
    picPrintOptions->hide();
    picGoto->hide();
    if (hideFolder)
        picGetFolder->hide();
    ResetScroll();
    UpdatePageInfo();
}

// Both bars back to 0: the page's top at 0, and its left at 0 when it is wider than the
// space (a narrower page stays centred).
void frmMultiPgPreview::ResetScroll() {
    // Blocking the signals keeps the Change slots from running, which would move the page and take
    // focus a second time.
    const QSignalBlocker blockV(VScroll1);
    const QSignalBlocker blockH(HScroll1);
    VScroll1->setValue(0);
    HScroll1->setValue(0);
    m_pagePos.setY(0);
    if (Picture1->width() > FreeWidth())
        m_pagePos.setX(0);
    Picture1->move(m_pagePos);
}

// Index 0 is the previous page and index 1 the next.
void frmMultiPgPreview::Command1_Click(int index) {
    ShowPage(m_current + (index == 0 ? -1 : 1), false);
}

// Shared by the page, the fit view and the scroll bars through eventFilter. Left and Right scroll
// sideways while the horizontal strip is shown and turn pages otherwise.
void frmMultiPgPreview::HandleNavKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
        Command1_Click(0);
        break;
    case Qt::Key_PageDown:
        Command1_Click(1);
        break;
    case Qt::Key_Home:
        ShowPage(0, true);
        break;
    case Qt::Key_End:
        ShowPage(PageNumber, true);
        break;
    case Qt::Key_Left:
        if (picHScroll->isVisible())
            StepBar(HScroll1, -HScroll1->singleStep());
        else
            Command1_Click(0);
        break;
    case Qt::Key_Right:
        if (picHScroll->isVisible())
            StepBar(HScroll1, HScroll1->singleStep());
        else
            Command1_Click(1);
        break;
    case Qt::Key_Up:
        StepBar(VScroll1, -VScroll1->singleStep());
        break;
    case Qt::Key_Down:
        StepBar(VScroll1, VScroll1->singleStep());
        break;
    case Qt::Key_G:
        cmdGoTo_Click();
        break;
    default:
        break;
    }
}

// The bar's twips become a negative pixel offset, so a larger value moves the page further up.
void frmMultiPgPreview::VScroll1_Change() {
    m_pagePos.setY(-ui::TwipsToPixels(VScroll1->value()));
    Picture1->move(m_pagePos);
    Picture1->setFocus();
}

void frmMultiPgPreview::HScroll1_Change() {
    m_pagePos.setX(-ui::TwipsToPixels(HScroll1->value()));
    Picture1->move(m_pagePos);
    Picture1->setFocus();
}

// ---------------------------------------------------------------- fit

void frmMultiPgPreview::cmdFullPage_Click() {
    if (cmdFullPage->isChecked()) {
        DoFit();
        return;
    }
    Picture1->show();
    Picture1->setFocus();
    picFullPage->hide();
}

// The box is measured in twips and converted to pixels; the page rectangle is made relative to the
// box because it is drawn into a pixmap the size of the box. expandedTo keeps the pixmap at least
// 1×1 when the window is too small for a box.
void frmMultiPgPreview::DoFit() {
    const ui::WaitCursor wait;
    const QRect box =
        FitBox(ui::PixelsToTwips(size()), ui::PixelsToTwips(Picture2->width()), picHScroll->isVisible());
    const QRect page = FitPage(box, m_image.size());
    const QRect boxPixels(ui::TwipsToPixels(box.topLeft()), ui::TwipsToPixels(box.size()));
    const QRect pagePixels(ui::TwipsToPixels(page.topLeft() - box.topLeft()), ui::TwipsToPixels(page.size()));
    QPixmap view(boxPixels.size().expandedTo(QSize(1, 1)));
    view.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&view);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pagePixels, m_image);
    }
    picFullPage->setGeometry(boxPixels);
    picFullPage->setPixmap(view);
    Picture1->hide();
    picFullPage->show();
    picFullPage->raise();
    // Keeps the tool panel above the fit view, which may reach under it.
    Picture2->raise();
    picFullPage->setFocus();
    picGoto->hide();
}

// ---------------------------------------------------------------- go to

void frmMultiPgPreview::cmdGoTo_Click() {
    // Opens the go-to panel to the left of the tool panel with a 50-twip gap, level with the Goto
    // button, prefilled with the current page and selected so typing replaces it.
    picGoto->move(width() - (Picture2->width() + picGoto->width() + ui::TwipsToPixels(50)),
                  Picture2->y() + cmdGoTo->y());
    picGoto->show();
    picGoto->raise();
    txtGoto->setText(QString::number(m_current + 1));
    txtGoto->selectAll();
    txtGoto->setFocus();
}

void frmMultiPgPreview::txtGoto_Change() {
    // setText fires textChanged again, but the new value equals the limit, so the second pass
    // changes nothing.
    if (rt::Val(txtGoto->text()) > PageNumber + 1)
        txtGoto->setText(QString::number(PageNumber + 1));
}

void frmMultiPgPreview::cmdGotoOK_Click() {
    // Zero or a negative number is ignored; a number past the end goes to the last page.
    const int n = int(rt::Val(txtGoto->text()));
    if (n <= 0)
        return;
    Picture1->setFocus();
    ShowPage(std::min(n - 1, PageNumber), true);
}

// ---------------------------------------------------------------- print panel

void frmMultiPgPreview::cmd_print_Click() {
    // The panel opens on Print All with To set to the last page. Both panels are moved to the same
    // spot, so the folder panel later opens over the print options.
    txtTo->setText(QString::number(PageNumber + 1));
    optPrint_Click(3);
    const int top = Picture2->y() + cmd_print->y();
    for (QFrame* panel : {picPrintOptions, picGetFolder})
        panel->move(width() - (Picture2->width() + panel->width() + ui::TwipsToPixels(50)), top);
    picPrintOptions->show();
    picPrintOptions->raise();
    picGoto->hide();
}

void frmMultiPgPreview::optPrint_Click(int index) {
    // m_option picks the action that cmdPrint_Click performs.
    m_option = index;
    optPrint[index]->setChecked(true);
}

void frmMultiPgPreview::txtFrom_Change() {
    // Keeps From between 1 and To; e.g. with To at 5, typing 9 gives 5. Each setText re-enters
    // here once and then finds the value in range.
    const double from = rt::Val(txtFrom->text());
    if (from < 1)
        txtFrom->setText(QStringLiteral("1"));
    else if (from > rt::Val(txtTo->text()))
        txtFrom->setText(txtTo->text());
}

void frmMultiPgPreview::txtTo_Change() {
    // Keeps To between From and the page count.
    const double to = rt::Val(txtTo->text());
    if (to > PageNumber + 1)
        txtTo->setText(QString::number(PageNumber + 1));
    else if (to < rt::Val(txtFrom->text()))
        txtTo->setText(txtFrom->text());
}

// Disables the panel while it works and shows the progress label where the Ok button was.
void frmMultiPgPreview::BeginPanelWork() {
    picPrintOptions->setEnabled(false);
    lblPrintingPg->show();
    cmdPrint->hide();
}

void frmMultiPgPreview::EndPanelWork() {
    picPrintOptions->setEnabled(true);
    cmdPrint->show();
    picPrintOptions->hide();
    lblPrintingPg->hide();
}

// Option 0 copies the shown image to the clipboard, 1 prints the shown page, and 2 prints From to
// To (1-based) as one job per page. 4 opens the folder panel, and any other option hands printing
// of everything to the engine and closes the dialog. An rt::ErrorInfo is shown and logged, and the
// panel is restored in every case except the early return.
void frmMultiPgPreview::cmdPrint_Click() {
    BeginPanelWork();
    try {
        switch (m_option) {
        case 0:
            QGuiApplication::clipboard()->clear();
            QGuiApplication::clipboard()->setImage(m_image);
            break;
        case 1:
            lblPrintingPg->setText(QStringLiteral("Printing page %1").arg(m_current + 1));
            PrintPageImage(m_current);
            break;
        case 2: {
            const int from = int(rt::Val(txtFrom->text()));
            const int to = int(rt::Val(txtTo->text()));
            for (int i = from; i <= to; ++i) {
                lblPrintingPg->setText(QStringLiteral("Printing page %1 of %2").arg(i).arg(txtTo->text()));
                PrintPageImage(i - 1);
            }
            break;
        }
        // EndPanelWork after the switch hides the print options, leaving only the folder panel;
        // cmdOpen_Click shows them again while copying.
        case 4:
            picGetFolder->show();
            picGetFolder->raise();
            break;
        default:
            // Called here because accept() and the return skip the EndPanelWork at the end.
            EndPanelWork();
            m_engine.SendToPrinter(true);
            accept();
            return;
        }
    } catch (const rt::ErrorInfo& error) {
        ShowAndLogError(error, QStringLiteral("frmMultiPgPreview"), QStringLiteral("cmdPrint_Click"));
    }
    EndPanelWork();
}

// One page as a print job of its own, drawn from its display list at the printer's
// resolution; the orientation is set before the job starts.
void frmMultiPgPreview::PrintPageImage(int index) {
    // A page without a finished display list is skipped without a message.
    const print::Page* page = m_engine.FinishedPage(index);
    if (!page)
        return;
    const ui::WaitCursor wait;
    print::CurrentPrinter().SetOrientation(m_engine.Orientation());
    const std::unique_ptr<print::PageSink> sink = reports::MakePageSink(true, m_engine.DocumentName());
    sink->BeginDoc(page->size);
    sink->AddPage(*page);
    sink->EndDoc();
}

// ---------------------------------------------------------------- folder panel

void frmMultiPgPreview::ShowFolder(const QString& folder) {
    // A folder that does not exist leaves the current listing. Only subfolders are listed, sorted
    // by name without regard to case.
    const QDir dir(folder);
    if (!dir.exists())
        return;
    m_folder = dir.absolutePath();
    Drive1->setText(QDir::toNativeSeparators(m_folder));
    Dir1->clear();
    Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void frmMultiPgPreview::Dir1_Open() {
    // Runs on item activation and on every mouse release in the list, so a single click enters the
    // selected folder.
    if (const QListWidgetItem* item = Dir1->currentItem())
        ShowFolder(QDir(m_folder).filePath(item->text()));
}

void frmMultiPgPreview::cmdUpOne_Click() {
    QDir dir(m_folder);
    // cdUp fails at a drive root, and then nothing changes.
    if (dir.cdUp())
        ShowFolder(dir.absolutePath());
}

// Names that would point outside m_folder are refused. An existing folder is simply entered; a new
// one is made with rt::MakeOwnerOnlyPath, and if that fails the listing stays as it was.
void frmMultiPgPreview::cmdNewFolder_Click() {
    const QString name =
        InputBox(QStringLiteral("Enter Folder Name"), QString(), QStringLiteral("New Folder")).trimmed();
    if (name.isEmpty())
        return;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
        MsgBox(QStringLiteral("A folder name cannot contain \"/\" or \"\\\", nor be \".\" or \"..\"."),
               vb::vbExclamation);
        return;
    }
    QDir dir(m_folder);
    if (!dir.exists(name) && !rt::MakeOwnerOnlyPath(dir.filePath(name))) {
        MsgBox(QStringLiteral("The folder \"%1\" cannot be made in %2.")
                   .arg(name, QDir::toNativeSeparators(m_folder)),
               vb::vbExclamation);
        return;
    }
    ShowFolder(dir.filePath(name));
}

void frmMultiPgPreview::cmdQuit_Click() {
    // EndPanelWork also hides the print options, so cancelling closes both panels.
    picGetFolder->hide();
    EndPanelWork();
}

// Copies every page as <base><n>.bmp with n counted from 1; e.g. title "Sales" and three pages
// give Sales1.bmp to Sales3.bmp. A folder that rt::IsSameFile matches with the page images' own
// folder is refused.
void frmMultiPgPreview::cmdOpen_Click() {
    const QDir target(m_folder);
    // Copies there would replace page images still to be copied or shown.
    const QString pages = m_engine.PageFile(0);
    if (!pages.isEmpty() && rt::IsSameFile(m_folder, QFileInfo(pages).absolutePath())) {
        MsgBox(QStringLiteral("The pages cannot be copied into %1: the preview keeps its own page pictures "
                              "there. Please choose another folder.")
                   .arg(QDir::toNativeSeparators(m_folder)),
               vb::vbExclamation);
        return;
    }
    picGetFolder->hide();
    picPrintOptions->show();
    BeginPanelWork();
    QString base = CopyBaseName(m_engine.ReportTitle());
    const auto copy = [&](int i) {
        const QString file = target.filePath(QStringLiteral("%1%2.bmp").arg(base).arg(i + 1));
        // Copies replace files of the same name, as the page images always have, but only
        // once the copy is whole: a failed one leaves the old file as it was.
        return rt::CopyFileReplacing(m_engine.PageFile(i), file);
    };
    for (int i = 0; i <= PageNumber; ++i) {
        lblPrintingPg->setText(QStringLiteral("Copying page %1").arg(i + 1));
        bool copied = copy(i);
        // If a page fails under the title's name it is retried under kDefaultBase, and the later
        // pages keep that name; e.g. page 2 becomes PPview2.bmp. A second failure stops the
        // copying.
        if (!copied && base != kDefaultBase) {
            base = kDefaultBase;
            copied = copy(i);
        }
        if (!copied) {
            MsgBox(QStringLiteral("Page %1 could not be copied to %2; the copying stopped there.")
                       .arg(i + 1)
                       .arg(QDir::toNativeSeparators(target.path())),
                   vb::vbExclamation);
            break;
        }
    }
    EndPanelWork();
}

// ---------------------------------------------------------------- closing

void frmMultiPgPreview::cmd_quit_Click() {
    // Also reached by Escape through keyPressEvent.
    m_engine.SendToPrinter(false);
    reject();
}

void frmMultiPgPreview::closeEvent(QCloseEvent* event) {
    // The window's close button likewise tells the engine not to print.
    m_engine.SendToPrinter(false);
    QDialog::closeEvent(event);
}

void frmMultiPgPreview::HidePanels() {
    picPrintOptions->hide();
    picGetFolder->hide();
    picGoto->hide();
}

void frmMultiPgPreview::mousePressEvent(QMouseEvent* event) {
    // A click on the dialog's background closes the floating panels; clicks inside a panel stop
    // there because of WA_NoMousePropagation.
    HidePanels();
    QDialog::mousePressEvent(event);
}

// Escape is taken here before QDialog's own handling, so it goes through cmd_quit_Click; "g" opens
// the go-to panel.
void frmMultiPgPreview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmd_quit_Click();
        return;
    }
    if (event->text().compare(QLatin1String("g"), Qt::CaseInsensitive) == 0) {
        cmdGoTo_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// One pass over this run's own page images; what cannot be removed goes with the
// engine's private folder.
void frmMultiPgPreview::RemovePageFiles() {
    // The flag keeps a second done() from deleting the files again; empty paths are skipped.
    if (m_cleaned)
        return;
    m_cleaned = true;
    for (int i = 0; i <= PageNumber; ++i) {
        const QString file = m_engine.PageFile(i);
        if (!file.isEmpty())
            QFile::remove(file);
    }
}

void frmMultiPgPreview::done(int result) {
    // Runs before PageNumber is reset, because the deletion loop counts up to it.
    RemovePageFiles();
    PageNumber = 0;
    m_current = 0;
    QDialog::done(result);
}

// ---------------------------------------------------------------- events of the controls

bool frmMultiPgPreview::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    for (int i = 0; i < 5; ++i)
        if (watched == optText[i] && type == QEvent::MouseButtonPress) {
            optPrint_Click(i);
            return true;
        }

    // Enter in the go-to box confirms. Up/Down in From/To step the number by one, and the Change
    // slots then clamp it. Escape goes on to the dialog, and any other key is consumed when
    // ui::IsNonDigitKey returns true.
    if (type == QEvent::KeyPress && (watched == txtGoto || watched == txtFrom || watched == txtTo)) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* box = static_cast<QLineEdit*>(watched);
        if (watched == txtGoto && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            cmdGotoOK_Click();
            return true;
        }
        if (watched != txtGoto && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            box->setText(QString::number(int(rt::Val(box->text())) + (key->key() == Qt::Key_Up ? 1 : -1)));
            return true;
        }
        if (key->key() == Qt::Key_Escape)
            return false;
        return ui::IsNonDigitKey(*key, false);
    }
    if (type == QEvent::FocusIn && (watched == txtFrom || watched == txtTo)) {
        auto* box = static_cast<QLineEdit*>(watched);
        // Queued, so the selection is made after the line edit has finished handling its own focus
        // and click.
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }

    // Navigation runs on release. The scroll bars still receive their own presses, so page keys on
    // a bar both move it and turn the page.
    if (type == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == Picture1 || watched == picFullPage) {
            HandleNavKey(key);
        } else if (watched == VScroll1) {
            if (key == Qt::Key_PageUp || key == Qt::Key_Left)
                HandleNavKey(Qt::Key_Left);
            else if (key == Qt::Key_PageDown || key == Qt::Key_Right)
                HandleNavKey(Qt::Key_Right);
            else if (key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_G)
                HandleNavKey(key);
        } else if (watched == HScroll1) {
            if (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home ||
                key == Qt::Key_End || key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_G)
                HandleNavKey(key);
        }
    }

    if (watched == Dir1->viewport() && type == QEvent::MouseButtonRelease) {
        Dir1_Open();
        // Returns false so the list also handles the release.
        return false;
    }

    // Left-button drags without Shift move the page. A press also closes the floating panels.
    if (watched == Picture1 && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                                type == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool shift = mouse->modifiers() & Qt::ShiftModifier;
        const QPoint at = mouse->position().toPoint();
        if (type == QEvent::MouseButtonPress) {
            HidePanels();
            if (mouse->button() == Qt::LeftButton && !shift) {
                m_dragOrigin = at;
                m_dragging = true;
                Picture1->setCursor(Qt::SizeAllCursor);
            }
        } else if (type == QEvent::MouseMove && m_dragging && (mouse->buttons() & Qt::LeftButton) && !shift) {
            // at is in the label's own coordinates, so moving the label by at minus m_dragOrigin
            // keeps the grabbed point under the cursor. The offset is clamped to the bar's range
            // in pixels, and an axis with no visible bar keeps its position.
            int vertical = -(m_pagePos.y() + (at.y() - m_dragOrigin.y()));
            int horizontal = -(m_pagePos.x() + (at.x() - m_dragOrigin.x()));
            if (VScroll1->isVisible())
                vertical = std::clamp(vertical, ui::TwipsToPixels(VScroll1->minimum()),
                                      ui::TwipsToPixels(VScroll1->maximum()));
            else
                vertical = -m_pagePos.y();
            if (picHScroll->isVisible())
                horizontal = std::clamp(horizontal, ui::TwipsToPixels(HScroll1->minimum()),
                                        ui::TwipsToPixels(HScroll1->maximum()));
            else
                horizontal = -m_pagePos.x();
            m_pagePos = QPoint(-horizontal, -vertical);
            Picture1->move(m_pagePos);
        } else if (type == QEvent::MouseButtonRelease) {
            // On release the bars take the dragged position. Their signals are blocked so that the
            // Change slots do not move the page again to the twips-rounded spot.
            if (m_dragging && !shift) {
                const QSignalBlocker blockV(VScroll1);
                const QSignalBlocker blockH(HScroll1);
                if (VScroll1->isVisible())
                    VScroll1->setValue(ui::PixelsToTwips(-m_pagePos.y()));
                if (picHScroll->isVisible())
                    HScroll1->setValue(ui::PixelsToTwips(-m_pagePos.x()));
            }
            m_dragging = false;
            Picture1->unsetCursor();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
