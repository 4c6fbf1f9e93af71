#pragma once

#include "core/data/FormCatalog.h"
#include "core/data/IRecordFilter.h"
#include "core/data/SearchDialog.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/VerbFaces.h"
#include "core/data/clsPaging.h"
#include "core/data/clsSQLSelectParser.h"
#include "core/model/RecordStore.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/ui/IListWindow.h"
#include "platform/ui/IMdiChild.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class QVBoxLayout;
namespace ui {
class ColumnHeader;
class ListItem;
class ListView;
} // namespace ui

// One column of a list window: its caption (also the field name the search dialogs
// search) and its width in twips (0 hides it).
struct ListColumn {
    QString caption;
    int width;
};

// What a list window is: everything its own description gives beside the shared
// pattern and its entry in the form catalogue (caption, verb mask, show mode). The
// defaults are those of most windows.
struct ListConfig {
    QString name;  // the window's name (objectName, "Opened Forms" key, catalogue entry)
    QString title; // lblTitle; the caption when empty
    // The base statement; filters and refreshes start again from it.
    QString fields;
    QString tables;
    QString where;
    QString groupBy;
    QString having;
    QString sortOrder;
    // Values bound to the ?s of `where`, in order, while the base statement is shown (a
    // search's own condition replaces them). Not for windows that use FilterWithinBase.
    QList<db::Variant> whereParams;
    int pageSize = 75;
    QList<ListColumn> columns;
    int fillColumns = 0;               // columns the page fill writes; 0 = every column
    QString table;                     // the table whose PK each row carries (Edit, Delete)
    bool deleteNeedsAdmin = true;      // "Delete" asks for the "Admin" level
    bool refreshAfterEditor = true;    // "New" and "Edit" refresh once the editor closes
    bool updateInfoAfterDelete = true; // a done "Delete" updates the main window's message line
                                       // (a row found gone always does)
    bool editOnDoubleClick = false;    // a double click on a row is "Edit"
    bool openedFormsEntry = true;      // listed in "Opened Forms" (a list inside a dialog is not)
    // Verbs relabelled while the window is active; leaving or closing it gives them back.
    QList<VerbFace> verbFaces;
    // Captions that are not column names and the columns the search dialogs search
    // under them.
    QList<FieldSubstitution> searchFields;
    QSize minimumTwips{9195, 4500};
};

// The delete every list of records runs on the record `key` of its table (keyed by PK), once
// the list has a row selected: the record gone meanwhile is said and the list shown again
// (`reload`); the record is read, then the window's own checks run (`allowed`, which says why
// it refuses), then the question; on Yes the record is removed only as it was read, with
// `recheck` (the checks that must hold at the delete) in the same transaction. A change made
// meanwhile by another copy is said as the editors say it and the list shown again; a refusal
// is said (a delete other records stand in the way of in the "Delete Operation Failed!" box);
// a done delete shows the list again (`deleted`, then `reload`) and says so.
struct RecordDelete {
    QString table;
    QString source; // the window, named in a reported failure
    std::function<void()> reload;
    std::function<bool()> allowed = {};
    std::function<std::optional<DeleteVerdict>(rt::ErrorInfo*)> recheck = {};
    std::function<void()> deleted = {};
};
enum class DeleteResult { Deleted, Gone, Kept };
DeleteResult DeleteAsRead(int key, const RecordDelete& steps);

// The list window every list of records is built on: a child of the main window that
// shows one page of its statement's result at a time (it reads only the page shown, and
// counts the rows after the first page is on screen, so a long table opens as fast as a
// short one), with the paging bar, the selection line, header sorting, the "&Action"
// menu on a right click, and the seven toolbar verbs (CommandPass). A window derives from it, passes its
// ListConfig, adds what is its own (OpenEditor, PrintList, DeleteAllowed, PageShown), and calls Form_Load at
// the end of its constructor.
//
// Failures: a statement that fails at load or on a reload is reported (ShowAndLogError)
// and the list stays empty, with paging and verbs still safe; a condition that cannot be
// parsed shows "Invalid search operation." and the base list, any other failing search
// reports its error. A verb's failure is reported (ReportFailure): a refused delete in the
// "Delete Operation Failed!" box, any other with its reason.
class ListWindow : public QWidget, public ui::IListWindow, public ui::IMdiChild, public IRecordFilter {
    Q_OBJECT
public:
    ~ListWindow() override;

    // --- What the main window and the search dialogs call ------------------------------
    // "New", "Edit", "Search", "Delete", "Refresh", "Print" or "Close"; anything else
    // does nothing.
    void CommandPass(const QString& srcPerformWhat) override;
    // The base statement with its condition replaced by srcCondition, from page 1.
    void FilterRecord(const QString& srcCondition) override;
    // The base statement again, from page 1 (drops any search).
    void RefreshRecords();
    // Reopens the list with a full statement and shows page 1.
    void ReloadRecords(const QString& srcSQL);
    // What a verb does with a database failure: a delete refused because other records use
    // the row gets the "Delete Operation Failed!" box; any other failure is reported as a
    // save's is (ReportDatabaseError, `source` the window's name): a database busy with
    // another copy's save is said to be busy, a failed write names its reason (`writing`: what
    // it was writing, for a full disk).
    static void ReportFailure(const rt::ErrorInfo& error,
                              const QString& source = QStringLiteral("ListWindow"),
                              Writing writing = Writing::Record);
    // Whether the row `key` is still in the table; false after saying it was removed and
    // refreshing the list, nothing after reporting a failure (ReportFailure).
    std::optional<bool> RowStillThere(int key);
    // After a delete or void refused because the record was changed or removed since it was
    // read (kUpdateConflict, RemoveAsRead): says so as the editors do and shows the list
    // again. False, with nothing shown, for any other failure.
    bool ChangedMeanwhile(const rt::ErrorInfo& error);
    // Whether the list shows any row.
    bool HasRows() const;

    void ShowPage(int page);
    // Counts the rows of the statement shown, if that is still to come after its first
    // page, and shows the count in the paging bar.
    void CountRows();
    // Rows a page from the next reload on.
    void SetPageSize(int rows);
    void UpdateNavButtons();
    const ListConfig& Config() const { return m_config; }
    // The rows of the page shown.
    // The window's catalogue entry: its caption, verb mask and show mode.
    const FormInfo& Info() const { return m_info; }
    db::Recordset& Records() { return m_rs; }
    clsSQLSelectParser& Parser() { return m_parser; }
    const clsPaging& Pager() const { return m_pager; }
    // The list, for a window that shows this one inside it as its own list.
    ui::ListView* ListControl() const { return lvList; }

    // --- Controls -----------------------------------------------------------------------
    ui::ListView* lvList;
    QFrame* Picture1;
    QFrame* Picture2;
    QToolButton* btnFirst;
    QToolButton* btnPrev;
    QToolButton* btnNext;
    QToolButton* btnLast;
    QLabel* lblPageInfo;
    QLabel* lblCurrentRecord;
    QLabel* lblTitle;
    QFrame* shpBar;
    std::array<QFrame*, 2> picLine{};

    // --- Handlers -----------------------------------------------------------------------
    void Form_Load();
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload();
    void btnFirst_Click();
    void btnPrev_Click();
    void btnNext_Click();
    void btnLast_Click();
    void lvList_Click();
    void lvList_KeyUp(int keyCode, int shift);
    void lvList_MouseUp(int button, int shift, int x, int y);
    void lvList_DblClick();
    void lvList_ColumnClick(ui::ColumnHeader* column);

protected:
    explicit ListWindow(const ListConfig& config, QWidget* parent = nullptr);

    // The standard verbs, for windows that change one and keep the rest.
    void VerbNew();
    virtual void VerbEdit();
    void VerbSearch();
    virtual void VerbDelete();
    void VerbClose();

    // Shows the window's editor modally: state 0 new, 1 edit of record pk.
    virtual void OpenEditor(int state, int pk);
    // The window's own check before a delete (after the record is known to exist).
    virtual bool DeleteAllowed(int pk);
    // The window's printout ("Print"); none by default.
    virtual void PrintList();
    // After every page fill (a window's on-screen totals).
    virtual void PageShown();
    // After the "Selected Record" line shows the selection (nullptr: none).
    virtual void SelectionShown(const ui::ListItem* item);
    // Where a window adds its own controls: above the list, below the title.
    QVBoxLayout* TopArea() const { return m_topArea; }
    // A search dialog preset for this list, its captions mapped by searchFields.
    void PrepareSearch(SearchDialog& search);
    // A quick-search box's Enter: the preset "Auto Search" over the first `columns` columns,
    // `field` and "contains" locked, the value trimmed (it applies itself unless empty).
    void QuickSearch(const QString& field, const QString& value, int columns);
    // The "Records on View" list: page sizes from `first` to `last` in steps of `first`,
    // showing `first`. "Go" (GoWithPageSize) restarts the base statement with the choice.
    QComboBox* NewPageSizeList(int first, int last);
    void GoWithPageSize(const QComboBox& sizes);

    // The key of the selected row; 0 when no row is selected.
    int SelectedKey() const;
    // The "Delete Operation Failed!" box for a delete the database refused because other
    // records use the row (db::IsInUse), and for nothing else.
    static void ReportRefusedDelete(const QString& description);
    // Like FilterRecord, but keeps the window's own condition: shows the base
    // statement's records that also meet srcCondition (all of them when it is empty), so
    // that a list of some records never shows others when searched.
    void FilterWithinBase(const QString& srcCondition);
    void closeEvent(QCloseEvent* event) override;

private:
    void showSelection();
    // Gives back the verbs this window relabelled, when the toolbar shows them.
    void restoreVerbFaces();
    void openRecords(const QString& sql);
    void readPage();

    ListConfig m_config;
    FormInfo m_info;
    db::Recordset m_rs;
    QString m_sql;               // the statement shown; "" after a failure
    QString m_baseSql;           // the base statement, which whereParams belong to
    QList<db::Variant> m_params; // bound to m_sql
    int m_rsFirst = 0;           // the record number of m_rs's first row; 0 when it holds no page
    bool m_counting = false;     // the rows of m_sql are still to be counted (after a full page 1)
    bool m_countQueued = false;  // that count is queued to run once the page is shown
    int m_loads = 0;             // statements opened; a count queued for an earlier one is dropped
    clsSQLSelectParser m_parser;
    clsPaging m_pager;
    bool m_unloaded = false;
    bool m_facesShown = false; // the toolbar shows this window's verbFaces
    QVBoxLayout* m_topArea = nullptr;
};
