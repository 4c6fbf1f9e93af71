/*
 * Implements a list control over a single table model. ListViewModel reads rows straight from
 * ListItems and columns from ColumnHeaders. A QTreeView shows the report view and a QListView the
 * other views, and both share the tree view's selection model, so the selection survives a view
 * change. Items and headers keep a pointer to their ListView and notify the model through it on
 * each change. Sorting keeps every item's m_row equal to its position in m_rows, which lookups,
 * Remove and selection rely on. An event filter on both views turns their input into the control's
 * key, mouse and click signals.
 */
#include "platform/ui/ListView.h"

#include "platform/ui/ControlTag.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UserControl.h"
#include "platform/ui/VbInput.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace ui {

namespace {

// Right and center map to their Qt flags; any other value falls back to left. All three are
// vertically centred.
Qt::Alignment columnAlignment(int alignment) {
    switch (alignment) {
    case vb::lvwColumnRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case vb::lvwColumnCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// lvwPartial matches a case-insensitive prefix, so "ab" finds "Abc". Any other match value needs
// the whole text to be equal, ignoring case.
bool textMatches(const QString& candidate, const QString& text, int match) {
    if (match == vb::lvwPartial)
        return candidate.startsWith(text, Qt::CaseInsensitive);
    return candidate.compare(text, Qt::CaseInsensitive) == 0;
}

// Opens the view's own item options, with which it hands a click to its delegate.
struct ViewOptions : QAbstractItemView {
    using QAbstractItemView::initViewItemOption;
};

// The views' delegate, which can tell where an item's check box is as it does when it
// flips the tick on a click there.
class CheckBoxDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Builds the style option the view would hand its delegate for this index, then asks the style
    // where the check indicator sits. It returns false when the item shows no check box, for
    // example when m_checkboxes is off and CheckStateRole yields nothing.
    bool OnCheckBox(const QAbstractItemView& view, const QModelIndex& index,
                    const QPoint& viewportPos) const {
        QStyleOptionViewItem option;
        (view.*(&ViewOptions::initViewItemOption))(&option);
        option.rect = view.visualRect(index);
        initStyleOption(&option, index);
        if (!(option.features & QStyleOptionViewItem::HasCheckIndicator))
            return false;
        const QStyle* style = view.style();
        return style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view)
            .contains(viewportPos);
    }
};

} // namespace

// The rows and columns of one ListView as a table model; every view of the list
// shows this one model through one selection model.
class ListViewModel : public QAbstractTableModel {
public:
    explicit ListViewModel(ListView* owner) : QAbstractTableModel(owner), m_owner(owner) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // The table is flat: only the invisible root has rows.
        return parent.isValid() ? 0 : m_owner->m_items.Count();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        // There is at least one column even with no headers, so the icon and list views always
        // have a column 0 to show.
        return parent.isValid() ? 0 : std::max(1, m_owner->m_columns.Count());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        // m_row equals the position in m_rows, so the model row indexes the vector directly.
        const ListItem& item = *m_owner->m_items.m_rows[size_t(index.row())];
        const int column = index.column();
        switch (role) {
        case Qt::DisplayRole:
            // Column N above 0 shows sub-item N, so column 2 shows SubItems(2), which is empty
            // when the item has fewer sub-items.
            return column == 0 ? item.m_text : item.SubItems(column);
        case Qt::DecorationRole:
            return column == 0 ? decoration(item) : QVariant();
        case Qt::FontRole:
            if (column == 0 && item.m_bold) {
                QFont font = m_owner->font();
                font.setBold(true);
                return font;
            }
            return {};
        case Qt::ToolTipRole:
            return column == 0 && !item.m_toolTip.isEmpty() ? QVariant(item.m_toolTip) : QVariant();
        case Qt::CheckStateRole:
            if (column == 0 && m_owner->m_checkboxes)
                return item.m_checked ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::TextAlignmentRole:
            // Header numbers are 1-based, so model column c uses header c + 1. Cell alignment
            // applies only in report view, and column 0 keeps the default.
            if (column > 0 && m_owner->m_view == vb::lvwReport)
                if (const ColumnHeader* header = m_owner->m_columns.Item(column + 1))
                    return QVariant::fromValue(columnAlignment(header->Alignment()));
            return {};
        default:
            return {};
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        // Only the tick in column 0 can be set, and only while check boxes are on; every other
        // edit is refused.
        if (role != Qt::CheckStateRole || index.column() != 0 || !m_owner->m_checkboxes)
            return false;
        ListItem& item = *m_owner->m_items.m_rows[size_t(index.row())];
        item.m_checked = value.toInt() == Qt::Checked;
        Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // There is no ItemIsEditable, so text changes only through the ListItem setters.
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
        if (index.column() == 0 && m_owner->m_checkboxes)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal)
            return {};
        // Section s is named by header s + 1. The default column with no header gets an empty
        // title.
        const ColumnHeader* header = m_owner->m_columns.Item(section + 1);
        if (role == Qt::DisplayRole)
            return header ? header->Text() : QString();
        if (role == Qt::TextAlignmentRole && header)
            return QVariant::fromValue(columnAlignment(header->Alignment()));
        return {};
    }

    // These wrappers expose the protected begin/end calls to ListItems, ColumnHeaders and
    // ListView. Each begin must bracket the change to m_rows or m_columns together with its
    // finish.
    void beginInsertRow(int row) { beginInsertRows(QModelIndex(), row, row); }
    void finishInsertRows() { endInsertRows(); }
    void beginRemoveRow(int row) { beginRemoveRows(QModelIndex(), row, row); }
    void finishRemoveRows() { endRemoveRows(); }
    void beginInsertColumn(int column) { beginInsertColumns(QModelIndex(), column, column); }
    void finishInsertColumns() { endInsertColumns(); }
    void beginRemoveColumnRange(int first, int last) { beginRemoveColumns(QModelIndex(), first, last); }
    void finishRemoveColumns() { endRemoveColumns(); }
    void beginReset() { beginResetModel(); }
    void finishReset() { endResetModel(); }

    // A sub-item beyond the model's columns, such as sub-item 4 with only 2 headers, has no cell
    // to repaint, so nothing is signalled.
    void cellChanged(int row, int column) {
        if (column < columnCount()) {
            const QModelIndex i = index(row, column);
            Q_EMIT dataChanged(i, i);
        }
    }
    void allChanged() {
        // An empty list has no valid index range to report.
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    void headerChanged() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

    // Runs `change`, which reorders the rows, keeping selection and focus on the
    // same rows wherever they move.
    void reorder(const std::function<void()>& change) {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // Persistent indexes cover the selection and the current index. Each is tied to its
        // ListItem before the change and remapped through that item's new m_row afterwards.
        const QModelIndexList before = persistentIndexList();
        std::vector<const ListItem*> items;
        items.reserve(size_t(before.size()));
        for (const QModelIndex& i : before)
            items.push_back(m_owner->m_items.m_rows[size_t(i.row())].get());
        // `change` must leave every m_row set to its new position, or the remapped indexes point
        // at the wrong rows.
        change();
        QModelIndexList after;
        after.reserve(before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            after.append(index(items[size_t(i)]->m_row, before.at(i).column()));
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    QVariant decoration(const ListItem& item) const {
        // Icon view uses the large image list and m_icon; every other view uses the small list and
        // m_smallIcon. No list, or a null picture, gives no decoration.
        const bool large = m_owner->m_view == vb::lvwIcon;
        const ImageList* list = large ? m_owner->m_icons.data() : m_owner->m_smallIcons.data();
        if (!list)
            return {};
        const QPixmap picture = list->Picture(large ? item.m_icon : item.m_smallIcon);
        return picture.isNull() ? QVariant() : QVariant(QIcon(picture));
    }

    ListView* m_owner;
};

// ---- ColumnHeader ----

ColumnHeader::ColumnHeader(ListView* owner, const QString& key, const QString& text, int width, int alignment)
    : m_owner(owner), m_key(key), m_text(text), m_width(std::max(0, width)), m_alignment(alignment) {}

int ColumnHeader::Index() const {
    // m_position is 0-based and is set when the header is added, so Index() is 1-based.
    return m_position + 1;
}

void ColumnHeader::SetText(const QString& text) {
    m_text = text;
    m_owner->m_model->headerChanged();
}

void ColumnHeader::SetWidth(int twips) {
    m_width = std::max(0, twips);
    // Goes through applyColumn, which hides the section at width 0 and otherwise converts twips to
    // pixels.
    m_owner->applyColumn(*this);
}

void ColumnHeader::SetAlignment(int alignment) {
    m_alignment = alignment;
    // Alignment shows in the header and in every sub-item cell, so both are refreshed.
    m_owner->m_model->headerChanged();
    m_owner->m_model->allChanged();
}

// ---- ColumnHeaders ----

ColumnHeader* ColumnHeaders::Add(const QString& key, const QString& text, int widthTwips, int alignment) {
    // A non-empty key must be new, compared case-insensitively; a duplicate gives nullptr. Empty
    // keys may repeat.
    if (!key.isEmpty() && Item(key))
        return nullptr;
    auto column = std::unique_ptr<ColumnHeader>(new ColumnHeader(m_owner, key, text, widthTwips, alignment));
    ColumnHeader* raw = column.get();
    raw->m_position = Count();
    // The model always has one column (icon views show it without any header), so
    // the first header only names it.
    const bool grows = Count() > 0;
    // Inserting a column can resize sections. m_applyingWidth makes columnResized ignore those
    // resizes rather than store them as user widths.
    m_owner->m_applyingWidth = true;
    // When adding a third header, Count() is 2, so model column 2 is inserted; the first header,
    // with Count() 0, inserts nothing.
    if (grows)
        m_owner->m_model->beginInsertColumn(Count());
    m_columns.push_back(std::move(column));
    if (grows)
        m_owner->m_model->finishInsertColumns();
    m_owner->m_applyingWidth = false;
    m_owner->m_model->headerChanged();
    // Applies the new header's width to its section, or hides the section when the width is 0.
    m_owner->applyColumn(*raw);
    return raw;
}

ColumnHeader* ColumnHeaders::Item(int index) const {
    if (index < 1 || index > Count())
        return nullptr;
    return m_columns[size_t(index - 1)].get();
}

ColumnHeader* ColumnHeaders::Item(const QString& key) const {
    if (key.isEmpty())
        return nullptr;
    // Linear case-insensitive search; the first match wins.
    for (const auto& c : m_columns)
        if (c->m_key.compare(key, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

void ColumnHeaders::Clear() {
    if (m_columns.empty())
        return;
    m_owner->m_applyingWidth = true;
    const int count = Count();
    // Column 0 stays in the model, since columnCount is at least 1. Only columns 1 to count-1 are
    // removed, so a single header removes none.
    if (count > 1)
        m_owner->m_model->beginRemoveColumnRange(1, count - 1);
    m_columns.clear();
    if (count > 1)
        m_owner->m_model->finishRemoveColumns();
    m_owner->m_applyingWidth = false;
    m_owner->m_model->headerChanged();
    // A zero-width first header may have hidden section 0; it is shown again now that no header
    // governs it.
    m_owner->m_report->header()->setSectionHidden(0, false);
}

// ---- ListItem ----

ListItem::ListItem(ListView* owner, const QString& key, const QString& text, int icon, int smallIcon)
    : m_owner(owner), m_key(key), m_text(text), m_icon(icon), m_smallIcon(smallIcon) {}

void ListItem::SetText(const QString& text) {
    m_text = text;
    changed(0);
}

QString ListItem::SubItems(int index) const {
    // 1-based: SubItems(1) is the first sub-item. Index 0, or one past the end, gives an empty
    // string.
    if (index < 1 || index > m_subItems.size())
        return QString();
    return m_subItems.at(index - 1);
}

void ListItem::SetSubItems(int index, const QString& text) {
    if (index < 1)
        return;
    // Pads with empty strings, so SetSubItems(3, x) on an item with no sub-items first adds two
    // empty entries.
    while (m_subItems.size() < index)
        m_subItems.append(QString());
    m_subItems[index - 1] = text;
    changed(index);
}

void ListItem::SetIcon(int index) {
    m_icon = index;
    // -1 means a change of look only: column 0 is repainted and the row never moves.
    changed(-1);
}

void ListItem::SetSmallIcon(int index) {
    m_smallIcon = index;
    changed(-1);
}

void ListItem::SetBold(bool bold) {
    m_bold = bold;
    changed(-1);
}

void ListItem::SetChecked(bool checked) {
    m_checked = checked;
    changed(-1);
}

bool ListItem::Selected() const {
    // The selection model belongs to the report view and is shared by the list view, so this
    // answer holds in every view.
    return m_owner->m_report->selectionModel()->isSelected(m_owner->m_model->index(m_row, 0));
}

void ListItem::SetSelected(bool selected) {
    QItemSelectionModel* selection = m_owner->m_report->selectionModel();
    const QModelIndex index = m_owner->m_model->index(m_row, 0);
    if (selected)
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

void ListItem::EnsureVisible() {
    // Scrolls whichever view is on show.
    m_owner->CurrentView()->scrollTo(m_owner->m_model->index(m_row, 0));
}

// column: the column whose text changed, or -1 for a change of look only.
void ListItem::changed(int column) {
    m_owner->m_model->cellChanged(m_row, std::max(0, column));
    // A change to the text of the sort column moves the item to its sorted place, so a sorted list
    // stays sorted after edits.
    if (column >= 0 && m_owner->m_sorted && column == m_owner->m_sortKey)
        m_owner->reposition(this);
}

// ---- ListItems ----

ListItem* ListItems::Add(const QString& key, const QString& text, int icon, int smallIcon) {
    // Keys are compared case-folded, so "Abc" and "ABC" clash.
    const QString folded = key.toCaseFolded();
    if (!key.isEmpty() && m_keys.contains(folded))
        return nullptr;
    auto item = std::unique_ptr<ListItem>(new ListItem(m_owner, key, text, icon, smallIcon));
    ListItem* raw = item.get();
    // A sorted list inserts the item after any rows with equal text; otherwise it goes at the end.
    const int row = m_owner->m_sorted ? m_owner->sortedPosition(*raw, -1) : Count();
    m_owner->m_model->beginInsertRow(row);
    m_rows.insert(m_rows.begin() + row, std::move(item));
    // Every row from the insert point down has shifted by one.
    renumber(row);
    if (!key.isEmpty())
        m_keys.insert(folded, raw);
    m_owner->m_model->finishInsertRows();
    // As the list control does: a list that gets rows always has one selected.
    if (Count() == 1)
        m_owner->SetSelectedItem(raw);
    return raw;
}

ListItem* ListItems::Item(int index) const {
    if (index < 1 || index > Count())
        return nullptr;
    return m_rows[size_t(index - 1)].get();
}

ListItem* ListItems::Item(const QString& key) const {
    if (key.isEmpty())
        return nullptr;
    // Uses the same case folding as Add.
    return m_keys.value(key.toCaseFolded(), nullptr);
}

bool ListItems::Remove(int index) {
    ListItem* item = Item(index);
    if (!item)
        return false;
    // `index` is 1-based, while rows are 0-based.
    const int row = index - 1;
    m_owner->m_model->beginRemoveRow(row);
    if (!item->m_key.isEmpty())
        m_keys.remove(item->m_key.toCaseFolded());
    m_rows.erase(m_rows.begin() + row);
    // The rows after the removed one move up, and renumbering keeps m_row equal to position.
    renumber(row);
    m_owner->m_model->finishRemoveRows();
    return true;
}

bool ListItems::Remove(const QString& key) {
    ListItem* item = Item(key);
    // Looks the item up by key, then removes it by position; an unknown or empty key gives false.
    return item && Remove(item->Index());
}

void ListItems::Clear() {
    // A model reset drops the selection and every persistent index together with the items.
    m_owner->m_model->beginReset();
    m_rows.clear();
    m_keys.clear();
    m_owner->m_model->finishReset();
}

void ListItems::renumber(int from) {
    // A negative start is clamped to 0.
    for (size_t i = size_t(std::max(0, from)); i < m_rows.size(); ++i)
        m_rows[i]->m_row = int(i);
}

// ---- ListView ----

ListView::ListView(QWidget* parent) : QWidget(parent), m_columns(this), m_items(this) {
    MarkUserControl(this);
    m_model = new ListViewModel(this);
    m_stack = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    // The report view is a flat tree: no root decoration or expanding, whole rows selected one at
    // a time, and no in-place editing.
    m_report = new QTreeView(m_stack);
    m_report->setRootIsDecorated(false);
    m_report->setItemsExpandable(false);
    m_report->setUniformRowHeights(true);
    m_report->setAllColumnsShowFocus(true);
    m_report->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_report->setSelectionMode(QAbstractItemView::SingleSelection);
    m_report->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_report->setModel(m_model);
    QHeaderView* header = m_report->header();
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    // Allows sections as narrow as one pixel, which applyColumn relies on for very small twip
    // widths.
    header->setMinimumSectionSize(1);

    m_listView = new QListView(m_stack);
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Adjust lays the items out again when the view resizes, so wrapped items follow the width.
    m_listView->setResizeMode(QListView::Adjust);
    m_listView->setMovement(QListView::Static);
    m_listView->setModel(m_model);
    // The list view adopts the report view's selection model so both share the selection and the
    // current item. setSelectionModel does not delete the model it replaces, hence the delete.
    QItemSelectionModel* own = m_listView->selectionModel();
    m_listView->setSelectionModel(m_report->selectionModel());
    delete own;

    m_stack->addWidget(m_report);
    m_stack->addWidget(m_listView);
    // One delegate serves both views. eventFilter needs it to be a CheckBoxDelegate to recognise
    // clicks on a tick.
    auto* delegate = new CheckBoxDelegate(this);
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_listView)}) {
        view->setItemDelegate(delegate);
        // Keys arrive at the view and mouse events at its viewport, so both are filtered.
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
    // Section s is header s + 1, so a click on the default column, which has no header, emits
    // nothing.
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (ColumnHeader* column = m_columns.Item(section + 1))
            Q_EMIT ColumnClick(column);
    });
    connect(header, &QHeaderView::sectionResized, this, &ListView::columnResized);
    // Sets up the starting view.
    configureViews();
}

ListView::~ListView() {
    // The views send events (focus, hide) while they are destroyed; the filter must not
    // see them, as it compares against views already freed.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_listView)}) {
        view->viewport()->removeEventFilter(this);
        view->removeEventFilter(this);
    }
    // The views ask the model about rows while they go; let them go first.
    delete m_stack;
    delete m_model;
}

void ListView::SetView(int view) {
    // Out-of-range values and the view already shown are ignored.
    if (view < vb::lvwIcon || view > vb::lvwReport || view == m_view)
        return;
    m_view = view;
    configureViews();
}

void ListView::SetIcons(ImageList* list) {
    m_icons = list;
    configureViews();
}

void ListView::SetSmallIcons(ImageList* list) {
    m_smallIcons = list;
    configureViews();
}

void ListView::SetCheckboxes(bool on) {
    m_checkboxes = on;
    // Check boxes appear in or vanish from every row, so all cells are refreshed.
    m_model->allChanged();
}

void ListView::SetSorted(bool sorted) {
    m_sorted = sorted;
    resort();
}

void ListView::SetSortKey(int key) {
    m_sortKey = std::max(0, key);
    resort();
}

void ListView::SetSortOrder(int order) {
    // Any value other than descending means ascending.
    m_sortOrder = order == vb::lvwDescending ? vb::lvwDescending : vb::lvwAscending;
    resort();
}

// Calling this again on the sort column reverses the order; another column sorts ascending on it.
// Sorted ascending on 1, ToggleSort(1) gives descending, then ToggleSort(2) gives ascending on 2.
void ListView::ToggleSort(int sortKey) {
    if (sortKey == m_sortKey) {
        m_sortOrder = m_sortOrder == vb::lvwAscending ? vb::lvwDescending : vb::lvwAscending;
    } else {
        m_sortKey = std::max(0, sortKey);
        m_sortOrder = vb::lvwAscending;
    }
    m_sorted = true;
    resort();
}

ListItem* ListView::SelectedItem() const {
    const QItemSelectionModel* selection = m_report->selectionModel();
    // Rows are selected whole, so the first selected cell gives the row. With nothing selected,
    // this falls back to the current row, which can exist without a selection.
    const QModelIndexList selected = selection->selectedIndexes();
    if (!selected.isEmpty())
        return m_items.Item(selected.first().row() + 1);
    const QModelIndex current = selection->currentIndex();
    return current.isValid() ? m_items.Item(current.row() + 1) : nullptr;
}

void ListView::SetSelectedItem(ListItem* item) {
    QItemSelectionModel* selection = m_report->selectionModel();
    if (!item) {
        // nullptr clears both the current index and the selection.
        selection->clearCurrentIndex();
        selection->clearSelection();
        return;
    }
    item->SetSelected(true);
}

ListItem* ListView::FindItem(const QString& text, int where, int start, int match) const {
    // `start` is 1-based, and values below 1 begin at the first row. The first match in row order
    // is returned.
    for (int i = std::max(1, start); i <= m_items.Count(); ++i) {
        ListItem* item = m_items.Item(i);
        switch (where) {
        // lvwSubItem matches any sub-item and lvwTag matches the item's tag; any other value of
        // `where` matches the item's text.
        case vb::lvwSubItem:
            for (const QString& sub : item->m_subItems)
                if (textMatches(sub, text, match))
                    return item;
            break;
        case vb::lvwTag:
            if (textMatches(item->m_tag, text, match))
                return item;
            break;
        default:
            if (textMatches(item->m_text, text, match))
                return item;
            break;
        }
    }
    return nullptr;
}

QString ListView::Tag() const {
    return ui::Tag(this);
}

void ListView::SetTag(const QString& tag) {
    ui::SetTag(this, tag);
}

QAbstractItemView* ListView::CurrentView() const {
    return m_view == vb::lvwReport ? static_cast<QAbstractItemView*>(m_report) : m_listView;
}

bool ListView::eventFilter(QObject* watched, QEvent* event) {
    QAbstractItemView* view = nullptr;
    // Only the two views and their viewports are handled here; anything else goes to QWidget.
    if (watched == m_report || watched == m_report->viewport())
        view = m_report;
    else if (watched == m_listView || watched == m_listView->viewport())
        view = m_listView;
    if (!view)
        return QWidget::eventFilter(watched, event);

    const bool onViewport = watched == view->viewport();
    switch (event->type()) {
    case QEvent::KeyPress:
        // Keys are reported only from the view itself, and mouse events only from its viewport.
        if (!onViewport) {
            const auto* key = static_cast<QKeyEvent*>(event);
            Q_EMIT KeyDown(VbKeyCode(*key), VbShift(key->modifiers()));
        }
        break;
    case QEvent::KeyRelease:
        if (!onViewport) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Auto-repeat releases are dropped, so KeyUp fires once per physical release while
            // KeyDown repeats.
            if (!key->isAutoRepeat())
                Q_EMIT KeyUp(VbKeyCode(*key), VbShift(key->modifiers()));
        }
        break;
    case QEvent::MouseButtonRelease:
        if (onViewport) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint pos = mouse->position().toPoint();
            // The position is mapped from the viewport into the ListView's own coordinates and
            // given in twips.
            const QPoint twips = PixelsToTwips(view->viewport()->mapTo(this, pos));
            Q_EMIT MouseUp(VbButton(mouse->button()), VbShift(mouse->modifiers()), twips.x(), twips.y());
            if (mouse->button() == Qt::LeftButton) {
                // A click on a check box is the box's own: the view flips the tick, and a
                // handler that flips it on a row click must not flip it back.
                const auto* delegate = dynamic_cast<const CheckBoxDelegate*>(view->itemDelegate());
                ListItem* item = itemAt(view, pos);
                // A left release on a row's tick emits Click but not ItemClick, and a release on
                // empty space emits only Click.
                if (item && !(delegate && delegate->OnCheckBox(*view, view->indexAt(pos), pos)))
                    Q_EMIT ItemClick(item);
                Q_EMIT Click();
            }
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (onViewport && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Q_EMIT DblClick();
        break;
    default:
        break;
    }
    // Returns false so the views still handle every event themselves.
    return false;
}

QString ListView::sortText(const ListItem& item) const {
    // Sort key 0 sorts on the item text, and key N sorts on sub-item N.
    return m_sortKey == 0 ? item.m_text : item.SubItems(m_sortKey);
}

bool ListView::sortsBefore(const QString& a, const QString& b) const {
    // Case-insensitive. Equal texts are never "before" each other in either order, which keeps
    // ties in their place.
    const int c = a.compare(b, Qt::CaseInsensitive);
    return m_sortOrder == vb::lvwDescending ? c > 0 : c < 0;
}

// Where the item belongs among the other rows (the row `exclude` left out): after
// every row it does not sort before, so that equal texts keep their order.
int ListView::sortedPosition(const ListItem& item, int exclude) const {
    const auto& rows = m_items.m_rows;
    const QString key = sortText(item);
    int lo = 0;
    // With `exclude`, the search runs over one row fewer and skips past that row, placing the item
    // as if it were removed. With rows A, C, D, C at row 1 excluded and renamed E: hi is 2, mid 1
    // maps to D, E does not sort before D, so lo becomes 2, the end once C is taken out.
    int hi = int(rows.size()) - (exclude >= 0 ? 1 : 0);
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int actual = exclude >= 0 && mid >= exclude ? mid + 1 : mid;
        if (sortsBefore(key, sortText(*rows[size_t(actual)])))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

void ListView::resort() {
    // The header shows which column the rows are sorted on, and which way.
    QHeaderView* header = m_report->header();
    // The header indicator follows m_sorted even when there are too few rows to reorder.
    header->setSortIndicatorShown(m_sorted);
    if (m_sorted)
        header->setSortIndicator(m_sortKey,
                                 m_sortOrder == vb::lvwDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Turning sorting off leaves the rows in their current order.
    if (!m_sorted || m_items.Count() < 2)
        return;
    m_model->reorder([this] {
        auto& rows = m_items.m_rows;
        // stable_sort keeps rows with equal text in their current order.
        std::stable_sort(rows.begin(), rows.end(), [this](const auto& a, const auto& b) {
            return sortsBefore(sortText(*a), sortText(*b));
        });
        m_items.renumber(0);
    });
}

void ListView::reposition(ListItem* item) {
    const int from = item->m_row;
    // The target is computed as if the item were already out of the list, which matches the
    // erase-then-insert below.
    const int to = sortedPosition(*item, from);
    if (to == from)
        return;
    m_model->reorder([this, from, to] {
        auto& rows = m_items.m_rows;
        std::unique_ptr<ListItem> moving = std::move(rows[size_t(from)]);
        rows.erase(rows.begin() + from);
        rows.insert(rows.begin() + to, std::move(moving));
        // Only the rows between the old and new position change place.
        m_items.renumber(std::min(from, to));
    });
}

void ListView::applyColumn(const ColumnHeader& column) {
    QHeaderView* header = m_report->header();
    const int section = column.m_position;
    // Stops the resize signals this triggers from being taken as user drags.
    m_applyingWidth = true;
    // Width 0 hides the section; any other twip width shows it at least one pixel wide.
    header->setSectionHidden(section, column.m_width == 0);
    if (column.m_width > 0)
        header->resizeSection(section, std::max(1, TwipsToPixels(column.m_width)));
    m_applyingWidth = false;
}

// A column dragged wider or narrower by the user reports its new width in twips.
void ListView::columnResized(int section, int, int newSize) {
    if (m_applyingWidth)
        return;
    ColumnHeader* column = m_columns.Item(section + 1);
    // A resize that matches the stored width in pixels is ignored, so the twip value does not
    // drift through rounding back and forth.
    if (!column || newSize == TwipsToPixels(column->m_width))
        return;
    column->m_width = PixelsToTwips(newSize);
}

void ListView::configureViews() {
    if (m_view == vb::lvwReport) {
        m_stack->setCurrentWidget(m_report);
        setFocusProxy(m_report);
    } else {
        // Icon view uses icon mode and the large list, and the other non-report views use list
        // mode. lvwList flows top to bottom and the rest left to right, all wrapping.
        const bool icon = m_view == vb::lvwIcon;
        m_listView->setViewMode(icon ? QListView::IconMode : QListView::ListMode);
        m_listView->setFlow(m_view == vb::lvwList ? QListView::TopToBottom : QListView::LeftToRight);
        m_listView->setWrapping(true);
        m_listView->setMovement(QListView::Static);
        const ImageList* list = icon ? m_icons.data() : m_smallIcons.data();
        const QSize fallback = icon ? QSize(32, 32) : QSize(16, 16);
        // Uses the image list's size when it has one, otherwise 32x32 for icons and 16x16 for the
        // other views.
        m_listView->setIconSize(list && !list->ImageSize().isEmpty() ? list->ImageSize() : fallback);
        m_stack->setCurrentWidget(m_listView);
        // Focus given to the ListView passes to the view on show.
        setFocusProxy(m_listView);
    }
    // Decorations and alignment depend on the view, so every cell is repainted.
    m_model->allChanged();
}

ListItem* ListView::itemAt(QAbstractItemView* view, const QPoint& viewportPos) const {
    const QModelIndex index = view->indexAt(viewportPos);
    // Model rows are 0-based and items 1-based; a point with no row gives nullptr.
    return index.isValid() ? m_items.Item(index.row() + 1) : nullptr;
}

} // namespace ui
