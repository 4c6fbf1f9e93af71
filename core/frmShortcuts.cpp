#include "core/frmShortcuts.h"

#include "core/Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

struct Entry {
    const char* key;
    const char* text;
    int image;
};

constexpr Entry kEntries[] = {
    {"FrmCurtains", "Orders F2", 16},          {"frmProduct", "Product List F3", 6},
    {"frmCustomer", "Customer Records F4", 1}, {"frmSupplier", "Suppliers Records F5", 21},
    {"frmCategories", "Description List", 5},  {"frmDiary", "Curtain Pricing Groups", 34},
};

// Opens the list's own cursor moves, to learn where an arrow key leads before it is pressed.
struct CursorMoves : QAbstractItemView {
    using QAbstractItemView::CursorAction;
    using QAbstractItemView::moveCursor;
    // The move of an arrow key; nullopt for any other key.
    static std::optional<CursorAction> ArrowMove(int key) {
        switch (key) {
        case Qt::Key_Left:
            return MoveLeft;
        case Qt::Key_Right:
            return MoveRight;
        case Qt::Key_Up:
            return MoveUp;
        case Qt::Key_Down:
            return MoveDown;
        default:
            return std::nullopt;
        }
    }
};

constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;

// Some of the style's pictures come at 16 pixels only, and a view does not scale an icon
// up: each picture gets both sizes, scaled smoothly where the style has no large one.
QIcon bothSizes(const QIcon& picture) {
    QIcon icon;
    for (int side : {kSmallIcon, kLargeIcon}) {
        QPixmap pixmap = picture.pixmap(QSize(side, side));
        if (pixmap.size() != QSize(side, side))
            pixmap = pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QMap<int, QIcon> shortcutPictures(const QStyle* style) {
    const std::pair<int, QStyle::StandardPixmap> pictures[] = {
        {1, QStyle::SP_DirHomeIcon},   {5, QStyle::SP_FileDialogListView},
        {6, QStyle::SP_DriveHDIcon},   {16, QStyle::SP_FileDialogDetailedView},
        {21, QStyle::SP_DriveNetIcon}, {34, QStyle::SP_FileDialogInfoView},
    };
    QMap<int, QIcon> out;
    for (const auto& [number, standard] : pictures)
        out.insert(number, bothSizes(style->standardIcon(standard)));
    return out;
}

// The large-icon cell: wide enough that every caption wraps into two whole lines at most.
QSize largeIconGrid(const QFontMetrics& metrics) {
    constexpr int margin = 8;
    int width = 96;
    for (const Entry& e : kEntries) {
        const QString text = QString::fromLatin1(e.text);
        while (true) {
            const QRect r = metrics.boundingRect(QRect(0, 0, width - margin, 1000),
                                                 Qt::TextWordWrap | Qt::AlignHCenter, text);
            if (r.width() <= width - margin && r.height() <= 2 * metrics.lineSpacing())
                break;
            width += margin;
        }
    }
    return {width, kLargeIcon + 2 * metrics.lineSpacing() + 3 * margin};
}

} // namespace

frmShortcuts::frmShortcuts(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmShortcuts"));
    setWindowTitle(QStringLiteral("Shortcuts"));
    setProperty("MinButton", false); // its child frame has no minimise button
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);

    lvMenu = new QListWidget(this);
    lvMenu->setObjectName(QStringLiteral("lvMenu"));
    lvMenu->setMovement(QListView::Static);
    lvMenu->setResizeMode(QListView::Adjust);
    lvMenu->setWrapping(true);
    lvMenu->setFrameShape(QFrame::NoFrame);
    lvMenu->viewport()->installEventFilter(this);
    lvMenu->installEventFilter(this);
    // The keys reach the icons whenever the window is active.
    setFocusProxy(lvMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lvMenu);

    connect(lvMenu, &QListWidget::itemDoubleClicked, this, &frmShortcuts::lvMenu_DblClick);
    Form_Load();
}

void frmShortcuts::Form_Load() {
    ImageList1 = shortcutPictures(style());
    for (const Entry& e : kEntries) {
        auto* item = new QListWidgetItem(ImageList1.value(e.image), QString::fromLatin1(e.text), lvMenu);
        item->setData(kKeyRole, QString::fromLatin1(e.key));
        item->setData(kImageRole, e.image);
    }
    SetView(lvwSmallIcon);
    lvMenu->setCurrentRow(0); // the arrow keys start from the first icon
}

QString frmShortcuts::EntryKey(const QListWidgetItem* item) {
    return item ? item->data(kKeyRole).toString() : QString();
}

int frmShortcuts::EntryImage(const QListWidgetItem* item) {
    return item ? item->data(kImageRole).toInt() : 0;
}

void frmShortcuts::SetView(ListViewStyle view) {
    struct Look {
        QListView::ViewMode mode;
        int icon;
        QListView::Flow flow;
        QSize grid;
    };
    const Look looks[] = {
        {QListView::IconMode, kLargeIcon, QListView::LeftToRight, largeIconGrid(lvMenu->fontMetrics())},
        {QListView::ListMode, kSmallIcon, QListView::LeftToRight, QSize(180, 24)}, // small icons
        {QListView::ListMode, kSmallIcon, QListView::TopToBottom, QSize()},        // list
    };
    const Look& look = looks[view];
    m_view = view;
    lvMenu->setViewMode(look.mode);
    lvMenu->setIconSize(QSize(look.icon, look.icon));
    lvMenu->setFlow(look.flow);
    lvMenu->setGridSize(look.grid);
    lvMenu->setWordWrap(look.mode == QListView::IconMode); // captions under large icons wrap
    lvMenu->setMovement(QListView::Static);
    lvMenu->setWrapping(true);
}

void frmShortcuts::CommandPass(const QString& srcPerformWhat) {
    Main* main = Main::Instance();
    if (!main)
        return;
    if (srcPerformWhat == QLatin1String("New"))
        main->mnuUsersGuide_Click(); // the "User's Guide" face
    else if (srcPerformWhat == QLatin1String("Edit"))
        main->ShowSplash(true, false);
}

void frmShortcuts::Form_Activate() {
    if (Main* main = Main::Instance()) {
        main->SelectOpenForm(objectName());
        main->ShowTBButton(QStringLiteral("ttfffff"), false);
        main->ShowGuideAndAboutFaces();
    }
}

void frmShortcuts::Form_Deactivate() {
    if (Main* main = Main::Instance()) {
        main->HideTBButton(QString(), true);
        main->RestoreNewEditFaces();
    }
}

void frmShortcuts::lvMenu_DblClick(QListWidgetItem* item) {
    if (Main* main = Main::Instance(); main && item)
        main->ShowChild(EntryKey(item));
}

bool frmShortcuts::lvMenu_KeyDown(int keyCode) {
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        // Enter opens the chosen icon's window, as a double-click does.
        lvMenu_DblClick(lvMenu->currentItem());
        return true;
    }
    const std::optional<CursorMoves::CursorAction> move = CursorMoves::ArrowMove(keyCode);
    if (!move)
        return false;
    // Where the list finds no icon that way (at the end of a row, or under a short last row),
    // the arrow goes on to the next icon, or back to the one before.
    const QModelIndex to = (lvMenu->*(&CursorMoves::moveCursor))(*move, Qt::NoModifier);
    if (to.isValid() && to != lvMenu->currentIndex())
        return false; // the list's own move
    const bool onwards = keyCode == Qt::Key_Right || keyCode == Qt::Key_Down;
    const int row = lvMenu->currentRow() + (onwards ? 1 : -1);
    if (row >= 0 && row < lvMenu->count())
        lvMenu->setCurrentRow(row);
    return true;
}

void frmShortcuts::lvMenu_MouseUp(Qt::MouseButton button) {
    if (Main* main = Main::Instance(); main && button == Qt::RightButton)
        main->PopUpShortcutOptions(QCursor::pos());
}

void frmShortcuts::closeEvent(QCloseEvent* event) {
    // The window stays for the whole run; only the program's end takes it away, and
    // that does not go through a close.
    QApplication::beep();
    event->ignore();
}

bool frmShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvMenu->viewport() && event->type() == QEvent::MouseButtonRelease)
        lvMenu_MouseUp(static_cast<QMouseEvent*>(event)->button());
    else if (watched == lvMenu && event->type() == QEvent::KeyPress &&
             lvMenu_KeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}
