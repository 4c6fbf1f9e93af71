#pragma once

#include "platform/ui/ImageList.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QAbstractItemView;
class QListView;
class QStackedWidget;
class QTreeView;

namespace vb {

enum ListViewStyle : int { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };
enum ListSortOrder : int { lvwAscending = 0, lvwDescending = 1 };
enum ListFindWhere : int { lvwText = 0, lvwSubItem = 1, lvwTag = 2 };
enum ListFindMatch : int { lvwWholeWord = 0, lvwPartial = 1 };
enum ColumnAlignment : int { lvwColumnLeft = 0, lvwColumnRight = 1, lvwColumnCenter = 2 };

} // namespace vb

namespace ui {

class ImageList;
class ListView;
class ListViewModel;

// One column of a list view in report view. Widths are in twips; a width of 0
// hides the column (its cells still hold text, as hidden key columns need).
class ColumnHeader {
public:
    int Index() const; // 1-based
    QString Key() const { return m_key; }
    QString Text() const { return m_text; }
    void SetText(const QString& text);
    int Width() const { return m_width; }
    void SetWidth(int twips);
    int Alignment() const { return m_alignment; }
    void SetAlignment(int alignment);

private:
    friend class ColumnHeaders;
    friend class ListView;
    ColumnHeader(ListView* owner, const QString& key, const QString& text, int width, int alignment);

    ListView* m_owner;
    QString m_key;
    QString m_text;
    int m_width;
    int m_alignment;
    int m_position = 0;
};

class ColumnHeaders {
public:
    static constexpr int DefaultWidth = 1440;

    // Adds a column at the end; nullptr when the key is already used.
    ColumnHeader* Add(const QString& key = QString(), const QString& text = QString(),
                      int widthTwips = DefaultWidth, int alignment = vb::lvwColumnLeft);
    int Count() const { return int(m_columns.size()); }
    // 1-based; nullptr when out of range or not found.
    ColumnHeader* Item(int index) const;
    ColumnHeader* Item(const QString& key) const;
    // Removes every column; the rows keep their texts.
    void Clear();

private:
    friend class ListView;
    explicit ColumnHeaders(ListView* owner) : m_owner(owner) {}

    ListView* m_owner;
    std::vector<std::unique_ptr<ColumnHeader>> m_columns;
};

// One row. Sub-items are numbered from 1 (the first column is the item's Text);
// icons are 1-based numbers into the list view's image lists, 0 for none.
class ListItem {
public:
    int Index() const { return m_row + 1; } // position as shown, 1-based
    QString Key() const { return m_key; }
    QString Text() const { return m_text; }
    void SetText(const QString& text);
    // "" for a sub-item never set; a number below 1 is ignored.
    QString SubItems(int index) const;
    void SetSubItems(int index, const QString& text);
    QString Tag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }
    int Icon() const { return m_icon; }
    void SetIcon(int index);
    int SmallIcon() const { return m_smallIcon; }
    void SetSmallIcon(int index);
    bool Bold() const { return m_bold; }
    void SetBold(bool bold);
    QString ToolTipText() const { return m_toolTip; }
    void SetToolTipText(const QString& text) { m_toolTip = text; }
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    bool Selected() const;
    void SetSelected(bool selected);
    void EnsureVisible();

private:
    friend class ListItems;
    friend class ListView;
    friend class ListViewModel;
    ListItem(ListView* owner, const QString& key, const QString& text, int icon, int smallIcon);
    void changed(int column);

    ListView* m_owner;
    int m_row = 0;
    QString m_key;
    QString m_text;
    QStringList m_subItems;
    QString m_tag;
    QString m_toolTip;
    int m_icon;
    int m_smallIcon;
    bool m_bold = false;
    bool m_checked = false;
};

class ListItems {
public:
    // Adds a row (in its sorted place when the list is sorted). Returns nullptr when
    // the key is already used; keys compare without regard to case and "" is no key.
    // The first row added to an empty list becomes the selected row.
    ListItem* Add(const QString& key = QString(), const QString& text = QString(), int icon = 0,
                  int smallIcon = 0);
    int Count() const { return int(m_rows.size()); }
    // 1-based in the order shown; nullptr when out of range or not found.
    ListItem* Item(int index) const;
    ListItem* Item(const QString& key) const;
    bool Remove(int index);
    bool Remove(const QString& key);
    void Clear();

private:
    friend class ListItem;
    friend class ListView;
    friend class ListViewModel;
    explicit ListItems(ListView* owner) : m_owner(owner) {}
    void renumber(int from);

    ListView* m_owner;
    std::vector<std::unique_ptr<ListItem>> m_rows; // in the order shown
    QHash<QString, ListItem*> m_keys;              // case-folded key -> row
};

// The list control of the list windows: report, icon, small-icon and list views
// over one set of rows, with keyed rows, sub-items, tags, icons from image lists,
// a text sort that stays in force while rows are added or changed, and events in
// the form the windows' handlers take (key codes, buttons and positions in twips).
class ListView : public QWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    ui::ColumnHeaders& ColumnHeaders() { return m_columns; }
    const ui::ColumnHeaders& ColumnHeaders() const { return m_columns; }
    ui::ListItems& ListItems() { return m_items; }
    const ui::ListItems& ListItems() const { return m_items; }

    // vb::lvwReport until set otherwise: every list window shows its rows so.
    int View() const { return m_view; }
    void SetView(int view);

    ImageList* Icons() const { return m_icons; }
    void SetIcons(ImageList* list);
    ImageList* SmallIcons() const { return m_smallIcons; }
    void SetSmallIcons(ImageList* list);

    bool Checkboxes() const { return m_checkboxes; }
    void SetCheckboxes(bool on);

    // While Sorted, rows are kept in the text order of column SortKey (0 = the
    // item text, n = sub-item n), without regard to case; numbers and dates sort
    // as text. Equal texts keep their order.
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);
    int SortKey() const { return m_sortKey; }
    void SetSortKey(int key);
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order);
    // A click on a column header: the column sorted last reverses its order, any
    // other column sorts ascending. Sorts the rows on screen, nothing else.
    void ToggleSort(int sortKey);

    // The selected row; when none is selected, the row that has the focus (the list
    // keeps one as soon as it has rows). nullptr for an empty list.
    ListItem* SelectedItem() const;
    // Selects the row and gives it the focus; nullptr clears the selection.
    void SetSelectedItem(ListItem* item);

    // The first row from `start` (1-based) on whose text, any sub-item or tag (as
    // `where` says) equals `text` (lvwWholeWord) or begins with it (lvwPartial),
    // without regard to case. nullptr when none.
    ListItem* FindItem(const QString& text, int where = vb::lvwText, int start = 1,
                       int match = vb::lvwWholeWord) const;

    QString Tag() const;
    void SetTag(const QString& tag);

    // The view on screen (report or one of the icon views), for pop-up positions.
    QAbstractItemView* CurrentView() const;

Q_SIGNALS:
    // A left click on a row; a click on the row's check box only flips its tick.
    void ItemClick(ui::ListItem* item);
    void Click();
    void DblClick();
    // Button and shift as vb:: masks; x and y in twips from the list's top left.
    void MouseUp(int button, int shift, int x, int y);
    void ColumnClick(ui::ColumnHeader* column);
    void KeyDown(int keyCode, int shift);
    void KeyUp(int keyCode, int shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ColumnHeader;
    friend class ui::ColumnHeaders;
    friend class ListItem;
    friend class ui::ListItems;
    friend class ListViewModel;

    QString sortText(const ListItem& item) const;
    bool sortsBefore(const QString& a, const QString& b) const;
    int sortedPosition(const ListItem& item, int exclude) const;
    void resort();
    void reposition(ListItem* item);
    void applyColumn(const ColumnHeader& column);
    void columnResized(int section, int oldSize, int newSize);
    void configureViews();
    ListItem* itemAt(QAbstractItemView* view, const QPoint& viewportPos) const;

    ui::ColumnHeaders m_columns;
    ui::ListItems m_items;
    ListViewModel* m_model;
    QStackedWidget* m_stack;
    QTreeView* m_report;
    QListView* m_listView;
    QPointer<ImageList> m_icons;
    QPointer<ImageList> m_smallIcons;
    int m_view = vb::lvwReport;
    bool m_checkboxes = false;
    bool m_sorted = false;
    int m_sortKey = 0;
    int m_sortOrder = vb::lvwAscending;
    bool m_applyingWidth = false;
};

} // namespace ui
