#include "core/Main.h"

#include "core/AdvisoryPage.h"
#include "core/MainData.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/StatusBar.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextBrowser>

#include <algorithm>

// The main window's status bar, its advisory page and the splitter beside the client area.

namespace {

// The first picture of the 24 x 24 image list: the arrow of the advisory ticker.
QImage advisoryArrow() {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor(0x50, 0x50, 0x50));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x93, 0x1F));
    const QPointF arrow[] = {{6, 4}, {19, 12}, {6, 20}};
    p.drawPolygon(arrow, 3);
    return image;
}

struct HourglassCursor {
    HourglassCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

} // namespace

// --- Status bar and advisory page ----------------------------------------------------------

void Main::writeAdvisory(const QString& html) {
    HourglassCursor hourglass;
    // Fixed names belong in the program's own folder: in the shared one a link planted
    // under such a name would be written through.
    const QString folder = rt::PrivateTempPath();
    // The ticker is only a display: a folder that cannot be written leaves it stale.
    if (!folder.isEmpty()) {
        rt::WriteTextLines(QDir(folder).filePath(QStringLiteral("TolviAdvisory.tmp")), {html});
        advisoryArrow().save(QDir(folder).filePath(QStringLiteral("ar.bmp")), "BMP");
        m_advisoryView->setSearchPaths({folder});
    }
    m_advisoryView->setHtml(html);
}

void Main::ClearInfoMsg() {
    writeAdvisory(AdvisoryPage::Empty());
}

void Main::UpdateInfoMsg() {
    const long newCustomers =
        m_data->CountRecords(QStringLiteral("tbl_AR_Customer"), QStringLiteral("WHERE Status ='New'"));
    const long customers = m_data->CountRecords(QStringLiteral("tbl_AR_Customer"), QString());
    const long products = m_data->CountRecords(QStringLiteral("tbl_AR_Products"), QString());
    writeAdvisory(
        AdvisoryPage::Ticker(TxtCompany->text(), m_data->DbPath(), newCustomers, customers, products));
}

// --- Layout ---------------------------------------------------------------------------------

void Main::MDIForm_Resize() {
    // The window keeps itself centred on the screen, unless maximised or minimised.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.left() + (area.width() - frameGeometry().width()) / 2,
             area.top() + (area.height() - frameGeometry().height()) / 2);
    }
}

void Main::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isVisible())
        MDIForm_Resize();
}

void Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    MDIForm_Resize();
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == picSeparator && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && m_splitterArmed)
            tmrSplitter.start();
        else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            tmrSplitter.stop();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Main::tmrSplitter_Timer() {
    // The panel's right edge follows the pointer, the splitter centred on it.
    const int x = picLeft->parentWidget()->mapFromGlobal(QCursor::pos()).x();
    const int limit = picLeft->parentWidget()->width() - picSeparator->width();
    const int width = std::clamp(x - picLeft->x() - picSeparator->width() / 2, 0, std::max(0, limit));
    picLeft->setFixedWidth(width);
}
