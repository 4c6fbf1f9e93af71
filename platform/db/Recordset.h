#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Variant.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <forward_list>
#include <memory>
#include <vector>

namespace db {

constexpr long long adPosUnknown = -1;
constexpr long long adPosBOF = -2;
constexpr long long adPosEOF = -3;

// A static, client-side recordset: Open runs the query and holds every row; moving and
// reading never touch the database again. It keeps its connection alive, so it still
// reads and updates after the caller's Connection variable is released.
//
// Writing (single-table queries only; other queries are read-only and raise
// kGeneralFailure on assignment):
// - AddNew appends an empty row and makes it current; assigning fields fills it;
//   Update inserts it and reads the stored row back (defaults included).
// - Assigning a field of an existing row starts an edit; Update writes the changed
//   columns only if every column of the table row still holds the value read, else
//   it raises kUpdateConflict and the edit stays pending (CancelUpdate drops it).
// - Moving off a row with a pending edit updates it first.
// - Delete removes the current row with the same check; the next row becomes current
//   (EOF after the last).
// Reading a field at BOF or EOF raises kNoCurrentRecord; an unknown field name raises
// kItemNotFound. EOF is a macro of <cstdio>, hence IsEOF()/IsBOF().
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // Runs `sql` (Jet dialect, ? parameters bound in order). Opening an open recordset
    // closes it first.
    void Open(const QString& sql, const Connection& connection, const QList<Variant>& params = {});
    void Close(); // drops a pending edit
    int State() const;
    Connection ActiveConnection() const;

    long long RecordCount() const;
    // 1-based; adPosBOF, adPosEOF, or adPosUnknown when there are no rows.
    long long AbsolutePosition() const;
    void SetAbsolutePosition(long long position); // 1..RecordCount, else kWrongArguments
    bool IsBOF() const;
    bool IsEOF() const;
    void MoveFirst(); // on an empty recordset these two leave it at BOF/EOF
    void MoveLast();
    void MoveNext();     // from EOF raises kNoCurrentRecord
    void MovePrevious(); // from BOF raises kNoCurrentRecord

    int FieldCount() const;
    Field Fields(int index) const;
    Field Fields(const QString& name) const;

    // Searches from the current row forward for "Field op value", op one of = <> < >
    // <= >= LIKE, value a number, 'text' (apostrophes doubled) or #date#. Text compares
    // without regard to case. Not found: EOF. A malformed criterion raises
    // kWrongArguments.
    void Find(const QString& criteria);

    // Reads the named columns of the current row again and takes them as read, so that a
    // change made to them elsewhere is no conflict for a later update; every other column
    // keeps the value read and is still checked. False, with nothing changed, while an edit
    // is pending or when the row no longer holds the other values read (or is gone).
    bool Resync(const QStringList& columns);

    // Puts `values` (the current row's values, in column order, as read before a write) back
    // into the current row as read: a write of it that was rolled back leaves the row holding
    // what the table holds again, for the next update to be checked against. Nothing while an
    // edit is pending, without a current row, or for a list of another length.
    void RestoreAsRead(const QList<Variant>& values);

    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    bool EditMode() const { return m_edit != EditNone; }

private:
    friend class Field;
    struct Column {
        QString name;
        QString declared;
        FieldType type;
        QString origin;   // the table column it reads; empty for a computed one
        FieldType readAs; // the kind its values are converted by: the declared one
    };
    enum EditState { EditNone, Editing, Adding };

    void requireOpen() const;
    void requireCurrent() const;
    void requireUpdatable() const;
    int fieldIndex(const QString& name) const;
    // The cell as a Variant, made from its raw value the first time it is asked for.
    Variant& cell(long long row, int column) const;
    std::vector<Variant> rowValues(long long row) const;
    void restoreRow(long long row, const std::vector<Variant>& values);
    void appendRow(); // a row of Nulls
    void eraseRow(long long row);
    const Variant& value(int column) const;
    void setValue(int column, const Variant& value);
    void leaveRow(); // updates a pending edit before a move
    // The rowid of the table row holding `row`'s values, columns in `except` and the keys of
    // names (which follow their names) left out.
    QString matchRowSql(const std::vector<Variant>& row, QList<Variant>& params,
                        const QStringList& except = {}) const;
    // `keys` receives the keys of the names written that the row has no column for.
    QList<WrittenCell> checkedChange(bool onlyChanged, QList<WrittenCell>& keys);
    void insertRow();
    void updateRow();
    void readRow(long long rowid, long long row);
    char* allocate(size_t bytes);

    std::shared_ptr<detail::ConnectionImpl> m_conn;
    bool m_open = false;
    std::vector<Column> m_columns;
    int m_columnCount = 0;
    QHash<QString, int> m_byName; // lower-case name → first column of that name
    QString m_table;              // the one table every column comes from; empty when read-only
    // Rows are kept packed as SQLite gave them and a cell becomes a Variant only when
    // it is read: a list shows one page of a large result, and most cells are never
    // read. A made Variant never moves, so references to it outlive other changes.
    struct MadeCell {
        int column;
        Variant value;
    };
    struct RowSlot {
        const char* packed = nullptr;             // the row's values as read (Recordset.cpp)
        mutable std::forward_list<MadeCell> made; // its cells made into Variants so far
    };
    std::vector<RowSlot> m_slots;                  // one a row, in order
    std::vector<std::unique_ptr<char[]>> m_blocks; // the memory of the packed rows
    size_t m_blockFree = 0;                        // bytes left in the last block
    long long m_rows = 0;
    long long m_pos = 0; // -1 BOF, m_rows EOF

    EditState m_edit = EditNone;
    std::vector<Variant> m_original; // the current row as read, while editing
    std::vector<bool> m_changed;
    long long m_posBeforeAdd = 0;
};

} // namespace db
