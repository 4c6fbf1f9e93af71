/*
 * Shows a report's pages one at a time in a grey page area, scaled by a zoom percentage, with a
 * tool strip for printing, zooming, printer setup and paging, and a tab per page. Every control
 * placed through Place keeps its exact twips rectangle, which TwipsRect returns, so moves and
 * sizes are worked out in twips and turned into pixels only when set. A zoom or page change runs
 * through PictureShow, which resizes the page by the zoom, then sets the scroll bars, centres the
 * page and moves its shadows, guides and page-number box with it. LayOut fits the strip, tabs and
 * page area to the window on every resize. The dialog rejects itself when another window of this
 * application becomes active.
 */
#include "reports/frmPreview.h"

#include "platform/runtime/ErrorInfo.h"
#include "platform/ui/Named.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"
#include "reports/clsPrintDialog.h"
#include "reports/modPrinting.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <cmath>

namespace {

using ui::Named;

// Twips positions of the tool strip and of the page area; kAreaTop is also the offset CentrePages
// takes off, since the area starts that far down the window.
constexpr int kStripLeft = 80;
constexpr int kStripTop = 40;
constexpr int kStripHeight = 840;
constexpr int kAreaTop = 910;
// Thickness of the page area's scroll bars and corner box, and of the margin guide lines.
constexpr int kBarTwips = 255;
constexpr int kLineTwips = 15;
// "&Done": its width, where it starts before the strip's right end, and the least space
// between it and the page label.
constexpr int kDoneWidth = 900;
// CmdClose normally sits this far before the strip's right end.
constexpr int kDoneFromEnd = 980;
constexpr int kDoneGap = 120;

// Scales a twips length by a zoom percentage, rounding to nearest: 11906 twips at 30 % gives
// 3571.8, so 3572.
int Scaled(int twips, int zoom) {
    return int(std::lround(double(twips) * zoom / 100));
}

// Grows the size to at least 1 by 1 pixel, so a zero or negative size still gives a usable white
// image.
QImage BlankPage(const QSize& twips) {
    QImage image(ui::TwipsToPixels(twips).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

// Matches the caption exactly, ampersand and case included; any other caption gives None, and
// SetPrintAction then stores nothing for it.
PreviewPrintRoutine PrintRoutineFor(const QString& caption) {
    static const std::map<QString, PreviewPrintRoutine> table{
        {QStringLiteral("Prints"), PreviewPrintRoutine::Commands1},
        {QStringLiteral("&Print"), PreviewPrintRoutine::Command1},
        {QStringLiteral("Print T/I"), PreviewPrintRoutine::Commands2},
        {QStringLiteral("Print Est"), PreviewPrintRoutine::PrintEst},
        {QStringLiteral("Print Terms"), PreviewPrintRoutine::PrintTerms},
        {QStringLiteral("Print Letter"), PreviewPrintRoutine::PrintLetter},
    };
    const auto found = table.find(caption);
    return found == table.end() ? PreviewPrintRoutine::None : found->second;
}

// Builds the strip left to right, sets up the page area's pieces, wires the signals, then fills
// the zoom list and lays everything out.
frmPreview::frmPreview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Print Preview "));

    picToolBar = Named(new QFrame(this), QStringLiteral("picToolBar"));
    picToolBar->setFrameShape(QFrame::StyledPanel);
    const QStringList captions{QStringLiteral("&Print"), QStringLiteral("Zoom &In"),
                               QStringLiteral("Zoom &Out")};
    int x = 4;
    // Strip controls are placed in pixels, not twips, each 4 pixels after the last at a fixed
    // height; CmdClose is only sized here because LayOut positions it.
    const auto put = [&x](QWidget* control, int width) {
        control->setGeometry(x, 14, width, 28);
        x += width + 4;
    };
    for (int i = 0; i < 3; ++i) {
        btnPreview[i] =
            Named(new QPushButton(captions[i], picToolBar), QStringLiteral("btnPreview_%1").arg(i));
        put(btnPreview[i], i == 0 ? 90 : 80);
        connect(btnPreview[i], &QPushButton::clicked, this, [this, i] { btnPreview_Click(i); });
    }
    cboPercent = Named(new QComboBox(picToolBar), QStringLiteral("cboPercent"));
    put(cboPercent, 72);
    CmdPrintSetup =
        Named(new QPushButton(QStringLiteral("&Printer Setup"), picToolBar), QStringLiteral("CmdPrintSetup"));
    put(CmdPrintSetup, 100);
    // An extra 12-pixel gap sets the paging controls apart from the zoom and setup controls.
    x += 12;
    cmdStart = Named(new QPushButton(QStringLiteral("|<"), picToolBar), QStringLiteral("cmdStart"));
    put(cmdStart, 30);
    cmdPrevious = Named(new QPushButton(QStringLiteral("<"), picToolBar), QStringLiteral("cmdPrevious"));
    put(cmdPrevious, 30);
    Slider1 = Named(new QScrollBar(Qt::Horizontal, picToolBar), QStringLiteral("Slider1"));
    put(Slider1, 110);
    cmdNext = Named(new QPushButton(QStringLiteral(">"), picToolBar), QStringLiteral("cmdNext"));
    put(cmdNext, 30);
    cmdEnd = Named(new QPushButton(QStringLiteral(">|"), picToolBar), QStringLiteral("cmdEnd"));
    put(cmdEnd, 30);
    Label2 = Named(new QLabel(QStringLiteral("Page 1 Of 1"), picToolBar), QStringLiteral("Label2"));
    // Wide enough for any page count the preview can reach.
    put(Label2,
        std::max(110, Label2->fontMetrics().horizontalAdvance(QStringLiteral("Page 99999 of 99999")) + 8));
    CmdClose = Named(new QPushButton(QStringLiteral("&Done"), picToolBar), QStringLiteral("CmdClose"));
    CmdClose->resize(60, 28);
    // The slider counts pages from 1; Form_Activate raises its maximum to the tab count.
    Slider1->setRange(1, 1);
    Slider1->setPageStep(1);

    picPageArea = Named(new QFrame(this), QStringLiteral("picPageArea"));
    picPageArea->setStyleSheet(QStringLiteral("#picPageArea { background: #808080; }"));
    Picture1 = Named(new QLabel(picPageArea), QStringLiteral("Picture1"));
    Label1 = Named(new QLabel(picPageArea), QStringLiteral("Label1"));
    for (QLabel* shadow : {Picture1, Label1})
        shadow->setStyleSheet(QStringLiteral("background: #303030;"));
    // The page image shown; scaled contents lets the fixed-size page image stretch to whatever
    // zoomed size picChild is given.
    picChild = Named(new QLabel(picPageArea), QStringLiteral("picChild"));
    picChild->setScaledContents(true);
    picChild->setStyleSheet(QStringLiteral("background: white;"));
    for (int i = 0; i < 2; ++i) {
        picV1[i] = Named(new QFrame(picPageArea), QStringLiteral("picV1_%1").arg(i));
        picH[i] = Named(new QFrame(picPageArea), QStringLiteral("picH_%1").arg(i));
        for (QFrame* guide : {picV1[i], picH[i]})
            guide->setStyleSheet(QStringLiteral("background: #c0c0ff;"));
    }
    picPageNum = Named(new QLabel(picPageArea), QStringLiteral("picPageNum"));
    picPageNum->setAlignment(Qt::AlignCenter);
    picPageNum->hide();
    hscPreview = Named(new QScrollBar(Qt::Horizontal, picPageArea), QStringLiteral("hscPreview"));
    vscPreview = Named(new QScrollBar(Qt::Vertical, picPageArea), QStringLiteral("vscPreview"));
    imgCorner = Named(new QLabel(picPageArea), QStringLiteral("imgCorner"));
    imgCorner->setAutoFillBackground(true);
    hscPreview->hide();
    vscPreview->hide();
    imgCorner->hide();

    tabPreview = Named(new QTabBar(this), QStringLiteral("tabPreview"));
    tabPreview->addTab(QStringLiteral("Page 1"));
    // The preview starts with one blank page to match the single tab, and AddPage adds pages from
    // 2 onward.
    picPreview.push_back({QRect(), BlankPage(QSize(15, 15))});

    connect(Slider1, &QScrollBar::valueChanged, this, &frmPreview::Slider1_Change);
    connect(cmdStart, &QPushButton::clicked, this, &frmPreview::cmdStart_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmPreview::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmPreview::cmdNext_Click);
    connect(cmdEnd, &QPushButton::clicked, this, &frmPreview::cmdEnd_Click);
    connect(tabPreview, &QTabBar::currentChanged, this, &frmPreview::tabPreview_Click);
    // Connected before the list is filled, so every item added fires cboPercent_Click; that
    // handler returns while m_loading is set, which is cleared only once 100 % is chosen.
    connect(cboPercent, &QComboBox::currentIndexChanged, this, &frmPreview::cboPercent_Click);
    connect(CmdPrintSetup, &QPushButton::clicked, this, &frmPreview::CmdPrintSetup_Click);
    connect(CmdClose, &QPushButton::clicked, this, &frmPreview::CmdClose_Click);
    connect(hscPreview, &QScrollBar::valueChanged, this, &frmPreview::hscPreview_Change);
    connect(vscPreview, &QScrollBar::valueChanged, this, &frmPreview::vscPreview_Change);

    // Load: the screen's size, the zoom list from 200 % down to 30 %, 100 % chosen.
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    // Gives 18 entries, 200 % at index 0 down to 30 % at index 17, so a lower index means a larger
    // page.
    for (int percent = 200; percent >= 30; percent -= 10)
        cboPercent->addItem(QStringLiteral("%1%").arg(percent));
    cboPercent->setCurrentIndex(cboPercent->findText(QStringLiteral("100%")));
    m_zoom = 100;
    setWindowState(Qt::WindowMaximized);
    m_loading = false;
    LayOut();
}

// The caption both labels the button and picks the routine the action is stored under;
// btnPreview_Click looks the routine up again from the button's current text.
void frmPreview::SetPrintButton(const QString& caption, std::function<void()> action) {
    btnPreview[0]->setText(caption);
    SetPrintAction(PrintRoutineFor(caption), std::move(action));
}

// A later action for the same routine replaces the earlier one.
void frmPreview::SetPrintAction(PreviewPrintRoutine routine, std::function<void()> action) {
    if (routine != PreviewPrintRoutine::None)
        m_actions[routine] = std::move(action);
}

// A control never given to Place falls back to its pixel geometry converted to twips.
QRect frmPreview::TwipsRect(const QWidget* control) const {
    const auto found = m_twips.find(control);
    return found == m_twips.end() ? ui::PixelsToTwips(control->geometry()) : found->second;
}

void frmPreview::Place(QWidget* control, const QRect& twips) {
    m_twips[control] = twips;
    control->setGeometry(ui::TwipsToPixels(twips));
}

// ---------------------------------------------------------------- pages

void frmPreview::SizePreview(int lWidth, int lHeight) {
    // Each side is at least 15 twips, and every page is reset to a blank image of that size, so
    // anything drawn on the pages is lost.
    const QSize size(std::max(lWidth, 15), std::max(lHeight, 15));
    for (PagePicture& page : picPreview) {
        page.rect = QRect(QPoint(0, 0), size);
        page.image = BlankPage(size);
    }
    // picChild goes back to the origin at full size; PictureShow applies the zoom afterwards.
    Place(picChild, QRect(QPoint(0, 0), size));
    LayOut();
}

// Page 1 exists from the constructor, so numbers below 2 add nothing; any other number adds a page
// of page 0's size without checking for duplicates.
void frmPreview::AddPage(int PageNumber) {
    if (PageNumber < 2)
        return;
    picPreview.push_back({picPreview[0].rect, BlankPage(picPreview[0].rect.size())});
    tabPreview->addTab(QStringLiteral("Page %1").arg(PageNumber));
}

void frmPreview::ShowPicture(int index) {
    // Clamping turns a current index of -1 (no tab selected) into page 0 and keeps larger indexes
    // on the last page.
    m_shown = std::clamp(index, 0, PageCount() - 1);
    picChild->setPixmap(QPixmap::fromImage(picPreview[m_shown].image));
    picPageNum->setText(QStringLiteral("Page %1").arg(m_shown + 1));
}

// Keeps picChild's top-left corner and sets its size to page 0's sheet scaled by the zoom: 12240
// by 15840 twips at 50 % becomes 6120 by 7920. The scroll bars are set before centring, since both
// depend on the new size.
void frmPreview::PictureShow() {
    const ui::WaitCursor wait;
    const QRect page = TwipsRect(picChild);
    const QSize sheet = picPreview[0].rect.size();
    Place(picChild,
          QRect(page.topLeft(), QSize(Scaled(sheet.width(), m_zoom), Scaled(sheet.height(), m_zoom))));
    SetScrollBars();
    CentrePages();
    PlaceShadows(false);
    LayOut();
}

// ---------------------------------------------------------------- geometry

void frmPreview::CentrePages() {
    // Centres against the whole window rather than the page area. With a window 12000 twips high
    // and a page 7920 high, top is (12000 - 7920) / 2 - 910 = 1130.
    const QSize window = ui::PixelsToTwips(size());
    const QRect page = TwipsRect(picChild);
    const int left = page.width() > window.width() ? 0 : (window.width() - page.width()) / 2;
    // The page area starts below the tool strip, so a page centred in the window sits
    // that much higher in it; never above the area's top.
    const int top = page.height() > window.height() - 1000
                        ? 0
                        : std::max(0, (window.height() - page.height()) / 2 - kAreaTop);
    // Every page's stored rectangle moves too, so all pages share the one position.
    for (PagePicture& picture : picPreview)
        picture.rect.moveTo(left, top);
    Place(picChild, QRect(QPoint(left, top), page.size()));
    PlaceShadows(true);
}

// At 100 % zoom the right shadow is 120 twips wide and drops 80 below the page's top; the bottom
// shadow is 90 high when centring, else 80. When centring, the right shadow also starts 20 twips
// inside the page.
void frmPreview::PlaceShadows(bool centring) {
    const QRect page = TwipsRect(picChild);
    const int depth = int(std::lround(0.8 * m_zoom));
    Place(Picture1, QRect(page.left() + page.width() - (centring ? 20 : 0), page.top() + depth,
                          int(std::lround(1.2 * m_zoom)), page.height()));
    Place(Label1, QRect(page.left() + depth, page.top() + page.height(), page.width(),
                        centring ? int(std::lround(0.9 * m_zoom)) : depth));
    PlaceAroundPage();
}

// The guides and the page-number box follow the page wherever it moves.
void frmPreview::PlaceAroundPage() {
    const QRect page = TwipsRect(picChild);
    // picV1[1] is the left margin guide and picV1[0] the right, each placed in from its page edge
    // by its margin offset scaled by the zoom.
    Place(picV1[1], QRect(page.left() + Scaled(m_guideLeft, m_zoom), page.top(), kLineTwips, page.height()));
    Place(picV1[0], QRect(page.left() + page.width() - Scaled(m_guideRight, m_zoom), page.top(), kLineTwips,
                          page.height()));
    Place(picH[0], QRect(page.left(), page.top() + Scaled(m_guideTop, m_zoom), page.width(), kLineTwips));
    Place(picH[1], QRect(page.left(), page.top() + page.height() - Scaled(m_guideBottom, m_zoom),
                         page.width(), kLineTwips));
    const QSize box(1200, 300);
    Place(picPageNum,
          QRect(page.left() + (page.width() - box.width()) / 2, page.top() + 100, box.width(), box.height()));
    // Each raise puts a widget above all earlier ones, so the scroll bars and corner end up on
    // top, and the page always covers its shadows.
    for (QWidget* above :
         {static_cast<QWidget*>(picChild), static_cast<QWidget*>(picV1[0]), static_cast<QWidget*>(picV1[1]),
          static_cast<QWidget*>(picH[0]), static_cast<QWidget*>(picH[1]), static_cast<QWidget*>(picPageNum),
          static_cast<QWidget*>(hscPreview), static_cast<QWidget*>(vscPreview),
          static_cast<QWidget*>(imgCorner)})
        above->raise();
}

// A bar shows only where the page overflows the area, with a range equal to the overflow: a page
// 15840 tall in an area 9000 tall gives a range of 6840 and a single step of 684. The page step
// equals the whole range, so one large step goes from end to end.
void frmPreview::SetScrollBars() {
    const QRect area = TwipsRect(picPageArea);
    const QSize page = TwipsRect(picChild).size();
    const bool vertical = page.height() > area.height();
    const bool horizontal = page.width() > area.width();
    // Reconfiguring the bars would otherwise emit valueChanged and move the page through the
    // change handlers.
    const QSignalBlocker blockV(vscPreview);
    const QSignalBlocker blockH(hscPreview);
    vscPreview->setVisible(vertical);
    hscPreview->setVisible(horizontal);
    imgCorner->setVisible(horizontal);
    if (vertical) {
        const int range = page.height() - area.height();
        vscPreview->setRange(0, range);
        vscPreview->setPageStep(range);
        vscPreview->setSingleStep(std::max(1, range / 10));
    }
    if (horizontal) {
        const int range = page.width() - area.width();
        hscPreview->setRange(0, range);
        hscPreview->setPageStep(range);
        hscPreview->setSingleStep(std::max(1, range / 10));
    }
    // When both bars show, the vertical one stops a bar's thickness short of the bottom, leaving
    // the corner for imgCorner.
    const int barsBottom = area.height() - (horizontal ? kBarTwips : 0);
    Place(vscPreview, QRect(area.width() - kBarTwips, 0, kBarTwips, std::max(0, barsBottom)));
    Place(hscPreview, QRect(0, area.height() - kBarTwips, std::max(0, area.width() - kBarTwips), kBarTwips));
    Place(imgCorner, QRect(area.width() - kBarTwips, area.height() - kBarTwips, kBarTwips, kBarTwips));
}

// Skipped while minimised, since the window's size then means nothing for placement.
void frmPreview::LayOut() {
    if (windowState() & Qt::WindowMinimized)
        return;
    // "&Done" keeps clear of the page label: the window is widened to hold the whole
    // strip, and where it cannot be (a maximised window on a small screen) "&Done"
    // follows the label rather than covering it.
    const int controlsEnd = ui::PixelsToTwips(Label2->geometry().right() + 1) + kDoneGap;
    // The strip must hold every control up to the page label, then the gap and CmdClose's space
    // from the end.
    const int fullStrip = controlsEnd + kDoneFromEnd;
    const int minimumWidth = std::max(10560, fullStrip + 100);
    if (!(windowState() & Qt::WindowMaximized) && width() < ui::TwipsToPixels(minimumWidth))
        resize(ui::TwipsToPixels(minimumWidth), height());
    // Layout treats the window as at least 12000 by 8000 twips, so a smaller window crops the
    // controls instead of crushing them.
    const QSize window = ui::PixelsToTwips(size().expandedTo(ui::TwipsToPixels(QSize(12000, 8000))));
    const int stripWidth = window.width() - 100;
    Place(picToolBar, QRect(kStripLeft, kStripTop, std::max(stripWidth, fullStrip), kStripHeight));
    // With a 15000-twip window, stripWidth is 14900 and CmdClose starts at 13920, unless the label
    // ends further right, in which case CmdClose starts at controlsEnd.
    Place(CmdClose, QRect(std::max(stripWidth - kDoneFromEnd, controlsEnd), TwipsRect(btnPreview[0]).top(),
                          kDoneWidth, TwipsRect(btnPreview[0]).height()));
    const int tabHeight = ui::PixelsToTwips(tabPreview->sizeHint().height());
    // The tab bar sits 450 twips above the window's bottom, and the page area fills down to 30
    // twips above the tabs but is never shorter than one bar's thickness.
    const int tabTop = window.height() - 450 - tabHeight;
    Place(tabPreview, QRect(80, tabTop, window.width() - 120, tabHeight));
    Place(picPageArea,
          QRect(80, kAreaTop, window.width() - 120, std::max(kBarTwips, tabTop - 30 - kAreaTop)));
    SetScrollBars();
}

// ---------------------------------------------------------------- events

void frmPreview::showEvent(QShowEvent* event) {
    // Runs on every show, so the page, zoom and paging controls are refreshed each time the dialog
    // appears.
    QDialog::showEvent(event);
    Form_Activate();
}

void frmPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

// Layout and activation errors are not the user's concern: the window shows what it can.
void frmPreview::Form_Activate() {
    ShowPicture(tabPreview->currentIndex());
    PictureShow();
    LayOut();
    // Pages added since the last show extend the slider, keeping its 1-based value in step with
    // the 0-based tab index.
    Slider1->setMaximum(tabPreview->count());
    const bool several = tabPreview->count() > 1;
    for (QWidget* control :
         {static_cast<QWidget*>(Slider1), static_cast<QWidget*>(cmdStart), static_cast<QWidget*>(cmdPrevious),
          static_cast<QWidget*>(cmdNext), static_cast<QWidget*>(cmdEnd)})
        control->setEnabled(several);
    // Called directly because the value may not have changed, and the label and buttons must still
    // be refreshed.
    Slider1_Change();
}

void frmPreview::Slider1_Change() {
    const int value = Slider1->value();
    // Changing the tab runs tabPreview_Click, which sets the slider to the value it already holds;
    // the slider emits valueChanged only on a real change, so this does not loop.
    if (tabPreview->currentIndex() != value - 1) {
        tabPreview->setCurrentIndex(value - 1);
        CentrePages();
    }
    Label2->setText(QStringLiteral("Page %1 of %2").arg(value).arg(Slider1->maximum()));
    const bool several = tabPreview->count() > 1;
    // Start and Previous are disabled on page 1, Next and End on the last page, and all four when
    // there is only one page.
    cmdStart->setEnabled(several && value != Slider1->minimum());
    cmdPrevious->setEnabled(several && value != Slider1->minimum());
    cmdNext->setEnabled(several && value != Slider1->maximum());
    cmdEnd->setEnabled(several && value != Slider1->maximum());
}

void frmPreview::cmdStart_Click() {
    Slider1->setValue(1);
}

void frmPreview::cmdPrevious_Click() {
    if (Slider1->value() != 1)
        Slider1->setValue(Slider1->value() - 1);
}

void frmPreview::cmdNext_Click() {
    if (Slider1->value() != Slider1->maximum())
        Slider1->setValue(Slider1->value() + 1);
}

void frmPreview::cmdEnd_Click() {
    Slider1->setValue(Slider1->maximum());
}

// The scroll values go back to 0 first, so the new page starts from its top-left before
// PictureShow centres it.
void frmPreview::tabPreview_Click() {
    LayOut();
    vscPreview->setValue(0);
    hscPreview->setValue(0);
    Slider1->setValue(tabPreview->currentIndex() + 1);
    ShowPicture(tabPreview->currentIndex());
    PictureShow();
}

void frmPreview::cboPercent_Click() {
    // Also ignores an index of -1, which a cleared list reports.
    if (m_loading || cboPercent->currentIndex() < 0)
        return;
    vscPreview->setValue(0);
    hscPreview->setValue(0);
    // Drops the trailing percent sign, so "70%" gives 70.
    m_zoom = cboPercent->currentText().chopped(1).toInt();
    PictureShow();
    LayOut();
}

// Steps through the descending list, so -1 zooms in and +1 zooms out; a step past either end does
// nothing.
void frmPreview::ZoomBy(int step) {
    const int index = cboPercent->currentIndex() + step;
    if (index >= 0 && index < cboPercent->count())
        cboPercent->setCurrentIndex(index);
}

void frmPreview::btnPreview_Click(int index) {
    if (index == 1) {
        ZoomBy(-1);
        return;
    }
    if (index == 2) {
        ZoomBy(1);
        return;
    }
    // Index 0 runs the action stored for the button's current caption; an error from it is
    // reported as a printer error instead of leaving the handler.
    const auto action = m_actions.find(PrintRoutineFor(btnPreview[0]->text()));
    if (action != m_actions.end() && action->second) {
        try {
            action->second();
        } catch (const rt::ErrorInfo& error) {
            ShowPrinterError(error);
        }
    }
    // Asked even when no action ran or the action failed; Yes closes the preview as accepted, No
    // leaves it open.
    if (MsgBox(QStringLiteral("Did the document print ok. "), vb::vbYesNo,
               QStringLiteral("Printing Check ")) == vb::vbYes)
        accept();
}

void frmPreview::CmdPrintSetup_Click() {
    clsPrintDialog dialog;
    dialog.Owner_hWnd(this);
    dialog.ShowPrinter(clsPrintDialog::kPrintSetup);
}

void frmPreview::CmdClose_Click() {
    reject();
}

// The bar's value is how far the page is shifted left: a value of 500 puts the page's left edge at
// -500 twips in the area. The vertical handler does the same upward.
void frmPreview::hscPreview_Change() {
    QRect page = TwipsRect(picChild);
    page.moveLeft(-hscPreview->value());
    Place(picChild, page);
    // Passes false so the shadows follow the page without the centred adjustments.
    PlaceShadows(false);
}

void frmPreview::vscPreview_Change() {
    QRect page = TwipsRect(picChild);
    page.moveTop(-vscPreview->value());
    Place(picChild, page);
    PlaceShadows(false);
}

void frmPreview::keyPressEvent(QKeyEvent* event) {
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    // Only the keypad's plus and minus zoom; the main keyboard's pass on to QDialog. Plus zooms in
    // by moving to a lower list index, and the page is re-centred afterwards.
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        if (!keypad)
            break;
        ZoomBy(event->key() == Qt::Key_Plus ? -1 : 1);
        CentrePages();
        return;
    // Page Up and Page Down jump straight to the top or bottom of the page instead of moving by a
    // step.
    case Qt::Key_PageUp:
        vscPreview->setValue(vscPreview->minimum());
        return;
    case Qt::Key_PageDown:
        vscPreview->setValue(vscPreview->maximum());
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

// Walks up the parent chain, so true only for a window of this application that is neither this
// dialog nor inside it.
bool frmPreview::ClosesOnActivationOf(const QWidget* active) const {
    if (!active)
        return false; // another program, or nothing
    for (const QWidget* widget = active; widget; widget = widget->parentWidget())
        if (widget == this)
            return false;
    return true;
}

// The visibility check keeps an already hidden dialog from being rejected again.
void frmPreview::Form_Deactivate(const QWidget* nowActive) {
    if (isVisible() && ClosesOnActivationOf(nowActive))
        reject();
}

// The newly active window is known only once activation has settled.
void frmPreview::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only losing activation matters, and the check is put off to the next pass of the event loop.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        QTimer::singleShot(0, this, [this] { Form_Deactivate(QApplication::activeWindow()); });
}
