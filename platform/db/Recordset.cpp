/*
 * Runs a Jet-dialect query over SQLite once and keeps every result row packed in memory blocks. A
 * cell becomes a Variant only when cell() first reads it. The current row is m_pos: below 0 is BOF
 * and m_rows is EOF, and every move first calls leaveRow, which writes a pending edit through
 * Update. Field assignments save the row as read in m_original and mark m_changed; Update passes
 * them through checkedChange, then insertRow or updateRow builds the statement and runs it inside
 * the connection's writeRelated. Updates, Delete and Resync find the table row with matchRowSql,
 * which matches values as read, so a row changed elsewhere matches nothing.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/Quote.h"
#include "platform/db/Statement.h"
#include "platform/runtime/VbFormat.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstdint>
#include <cstring>

namespace db {

namespace {

// Shared by requireCurrent, MoveNext and MovePrevious; it always throws, hence [[noreturn]].
[[noreturn]] void noCurrentRecord() {
    throw DbError(kNoCurrentRecord,
                  QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

// One "Field op value" criterion of Find.
struct Criterion {
    QString field;
    QString op;
    enum Kind { Text, Number, Date } kind = Text;
    QString text;
    double number = 0;
    QDateTime date;
};

Criterion parseCriterion(const QString& criteria) {
    // The field is either a bracketed name, which may hold spaces, or a run of word characters and
    // $. Two-character operators are tried before < and > so that "<=" is not read as "<". The
    // value is the rest, trimmed. "[Unit Price] >= 10" gives field "[Unit Price]", op ">=" and
    // value "10".
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\[[^\]]+\]|[\w$]+)\s*(<>|<=|>=|=|<|>|\bLIKE\b)\s*(.*?)\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const auto m = re.match(criteria);
    const auto bad = [&] {
        return DbError(kWrongArguments, QStringLiteral("The criterion '%1' cannot be read.").arg(criteria));
    };
    if (!m.hasMatch())
        throw bad();
    Criterion c;
    c.field = m.captured(1);
    // "[Unit Price]" becomes "Unit Price", the name fieldIndex looks up.
    if (c.field.startsWith(QLatin1Char('[')))
        c.field = c.field.mid(1, c.field.size() - 2);
    // Upper-cased so that "like" compares equal to "LIKE" in parseCriterion and in matches.
    c.op = m.captured(2).toUpper();
    const QString v = m.captured(3);
    // A quoted text: "'O''Brien'" gives inner "O''Brien", which is valid and unescapes to O'Brien.
    // "'a'b'" gives inner "a'b", whose lone apostrophe rejects the criterion.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\''))) {
        const QString inner = v.mid(1, v.size() - 2);
        // An apostrophe inside must be doubled; a lone one ends the text early.
        if (QString(inner).remove(QLatin1String("''")).contains(QLatin1Char('\'')))
            throw bad();
        c.text = QString(inner).replace(QLatin1String("''"), QLatin1String("'"));
    } else if (v.size() >= 2 && v.startsWith(QLatin1Char('#')) && v.endsWith(QLatin1Char('#'))) {
        // The literal as the SQL translation reads it: '2009-03-01 00:00:00'.
        const QString iso = TranslateJet(v);
        c.date = rt::ParseDate(iso.mid(1, iso.size() - 2));
        // The date is parsed from the translated text with its quotes stripped. It is kept only if
        // the translation really gave a quoted literal and the parse succeeded; otherwise the
        // criterion is rejected.
        if (!iso.startsWith(QLatin1Char('\'')) || !c.date.isValid())
            throw bad();
        c.kind = Criterion::Date;
    } else if (ParseNumber(v, c.number)) {
        c.kind = Criterion::Number;
    } else {
        throw bad();
    }
    // LIKE takes only a quoted text. Its Jet wildcards become SQL ones: 'Sm*' becomes Sm% and
    // 'B?b' becomes B_b.
    if (c.op == QLatin1String("LIKE")) {
        if (c.kind != Criterion::Text)
            throw bad();
        c.text.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
    }
    return c;
}

// Maps a three-way result onto the criterion's operator. The operator can only be one of the six
// the pattern allows, because matches handles LIKE before any comparison, so the last branch is
// >=.
bool compareResult(int cmp, const QString& op) {
    if (op == QLatin1String("="))
        return cmp == 0;
    if (op == QLatin1String("<>"))
        return cmp != 0;
    if (op == QLatin1String("<"))
        return cmp < 0;
    if (op == QLatin1String(">"))
        return cmp > 0;
    if (op == QLatin1String("<="))
        return cmp <= 0;
    return cmp >= 0;
}

// Uses only operator<, so it works alike for double and QDateTime: 3 against 5 gives -1.
template <typename T> int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Null never matches, not even with <>. Number and date criteria convert the cell. A text
// criterion compares as a number when both sides read as numbers, so a cell 10 against '9' is
// greater rather than sorting as text before it. It compares as a date when the cell is a date and
// the text parses as one, and otherwise as folded text, which ignores case.
bool matches(const Variant& v, const Criterion& c) {
    if (v.IsNull())
        return false;
    if (c.op == QLatin1String("LIKE"))
        return JetLike(v.Text(), c.text);
    try {
        switch (c.kind) {
        case Criterion::Number:
            return compareResult(threeWay(v.ToDouble(), c.number), c.op);
        case Criterion::Date:
            return compareResult(threeWay(v.ToDate(), c.date), c.op);
        case Criterion::Text:
            break;
        }
        double n = 0;
        if (v.IsNumber() && ParseNumber(c.text, n))
            return compareResult(threeWay(v.ToDouble(), n), c.op);
        if (v.Kind() == VariantKind::Date) {
            const QDateTime d = rt::ParseDate(c.text);
            if (d.isValid())
                return compareResult(threeWay(v.ToDate(), d), c.op);
        }
    } catch (const DbError&) {
        return false; // a value that does not convert is not a match
    }
    // Both sides folded, so 'smith' = 'Smith' holds as Find promises.
    return compareResult(FoldText(v.Text()).compare(FoldText(c.text)), c.op);
}

} // namespace

// ---- Field ----

QString Field::Name() const {
    // A Field is only a recordset and a column index; its name and types come from the recordset's
    // column list.
    return m_rs->m_columns[size_t(m_index)].name;
}
FieldType Field::Type() const {
    return m_rs->m_columns[size_t(m_index)].type;
}
QString Field::DeclaredType() const {
    return m_rs->m_columns[size_t(m_index)].declared;
}
const Variant& Field::Value() const {
    // Goes through value(), so reading at BOF or EOF raises kNoCurrentRecord.
    return m_rs->value(m_index);
}
void Field::SetValue(const Variant& value) {
    // The first assignment on a row starts an edit; see setValue.
    m_rs->setValue(m_index, value);
}

// ---- Recordset ----

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
// Moving keeps the packed rows valid, because the blocks are heap arrays owned by unique_ptr, and
// a moved vector keeps them where they are.
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

namespace {

// A packed row: for each column a tag byte, then 8 bytes for an integer or a real,
// or a 4-byte length and the bytes for a text or a blob; nothing for Null.
enum PackedTag : char { kNull, kInteger, kReal, kText, kBlob };

// Must agree with pack byte for byte, since Open allocates exactly this much. An integer takes 9
// bytes, a 5-byte text 1+4+5 = 10, and a Null 1.
size_t packedSize(const detail::RawValue& raw) {
    switch (raw.kind) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return 1 + 8;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        return 1 + 4 + size_t(raw.bytes);
    default:
        return 1;
    }
}

// Writes one column at `at` and returns the position just after it. memcpy is used because packed
// rows sit at any byte offset, with no alignment.
char* pack(char* at, const detail::RawValue& raw) {
    switch (raw.kind) {
    case SQLITE_INTEGER:
        *at = kInteger;
        std::memcpy(at + 1, &raw.integer, 8);
        return at + 9;
    case SQLITE_FLOAT:
        *at = kReal;
        std::memcpy(at + 1, &raw.real, 8);
        return at + 9;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        *at = raw.kind == SQLITE_TEXT ? kText : kBlob;
        const std::uint32_t bytes = std::uint32_t(raw.bytes);
        std::memcpy(at + 1, &bytes, 4);
        if (bytes > 0)
            std::memcpy(at + 5, raw.data, bytes);
        return at + 5 + bytes;
    }
    default:
        *at = kNull;
        return at + 1;
    }
}

// Walks the tags from the start of the row, skipping earlier columns, so the cost grows with the
// column index; `column` must be below the row's column count. Take a row of Integer 7, Text "ab"
// and Null: column 2 skips 9, then 5+2 bytes, and finds the Null tag at offset 16. A Null comes
// back as a default RawValue. Text and blob data point into the packed row, not a copy.
detail::RawValue unpack(const char* row, int column) {
    const char* at = row;
    for (int i = 0;; ++i) {
        const char tag = *at;
        std::uint32_t bytes = 0;
        if (tag == kText || tag == kBlob)
            std::memcpy(&bytes, at + 1, 4);
        if (i == column) {
            detail::RawValue raw;
            switch (tag) {
            case kInteger:
                raw.kind = SQLITE_INTEGER;
                std::memcpy(&raw.integer, at + 1, 8);
                break;
            case kReal:
                raw.kind = SQLITE_FLOAT;
                std::memcpy(&raw.real, at + 1, 8);
                break;
            case kText:
            case kBlob:
                raw.kind = tag == kText ? SQLITE_TEXT : SQLITE_BLOB;
                raw.bytes = int(bytes);
                raw.data = at + 5;
                break;
            default:
                break;
            }
            return raw;
        }
        // The same step sizes as packedSize.
        at += tag == kInteger || tag == kReal ? 9 : (tag == kText || tag == kBlob ? 5 + bytes : 1);
    }
}

} // namespace

void Recordset::Open(const QString& sql, const Connection& connection, const QList<Variant>& params) {
    // Closed first, so if preparing or reading fails the recordset is left closed.
    Close();
    sqlite3* db = connection.d->handle();
    detail::Statement st(db, connection.d->translate(sql));
    st.Bind(params);
    std::vector<Column> columns;
    QHash<QString, int> byName;
    QString table;
    // Writable only when every column has an origin column and a table, and all come from one
    // table, compared without case. "SELECT a.x, b.y FROM a JOIN b ..." turns read-only at its
    // second column, as does any computed column.
    bool updatable = st.ColumnCount() > 0;
    for (int i = 0; i < st.ColumnCount(); ++i) {
        const FieldType type = FieldTypeOfDecl(st.DeclType(i));
        // readAs keeps the declared type for converting raw values; `type` may still be filled in
        // from the data below.
        Column c{st.ColumnName(i), st.DeclType(i), type, st.OriginName(i), type};
        const QString t = st.TableName(i);
        if (c.origin.isEmpty() || t.isEmpty() ||
            (!table.isEmpty() && t.compare(table, Qt::CaseInsensitive) != 0))
            updatable = false;
        table = t;
        // For duplicate names the first column wins the by-name lookup.
        if (!byName.contains(c.name.toLower()))
            byName.insert(c.name.toLower(), i);
        columns.push_back(std::move(c));
    }
    const int n = int(columns.size());
    try {
        // One buffer is reused for every step. Each row's raw values are packed into its own
        // memory before the next Step.
        std::vector<detail::RawValue> row(static_cast<size_t>(n));
        while (st.Step()) {
            size_t size = 0;
            for (int i = 0; i < n; ++i) {
                row[size_t(i)] = st.Raw(i);
                size += packedSize(row[size_t(i)]);
            }
            char* at = allocate(size);
            m_slots.push_back({at, {}});
            for (const detail::RawValue& raw : row)
                at = pack(at, raw);
        }
    } catch (...) {
        Close();
        throw;
    }
    const long long rows = static_cast<long long>(m_slots.size());
    // A computed column takes the kind of its first value (a COUNT is an integer).
    for (int i = 0; i < n; ++i) {
        Column& c = columns[size_t(i)];
        // Only columns whose declared type gave Empty are scanned, and the first integer, real or
        // text value decides. A column that is all Null or blob stays Empty.
        for (long long r = 0; c.type == FieldType::Empty && r < rows; ++r) {
            const int kind = unpack(m_slots[size_t(r)].packed, i).kind;
            if (kind == SQLITE_INTEGER)
                c.type = FieldType::Integer;
            else if (kind == SQLITE_FLOAT)
                c.type = FieldType::Double;
            else if (kind == SQLITE_TEXT)
                c.type = FieldType::Text;
        }
    }
    // Nothing is committed until every row is read. The shared impl keeps the connection alive for
    // later writes.
    m_conn = connection.d;
    m_columns = std::move(columns);
    m_columnCount = n;
    m_byName = std::move(byName);
    // An empty table name makes requireUpdatable refuse every write.
    m_table = updatable ? table : QString();
    m_rows = rows;
    m_pos = 0;
    m_open = true;
}

// Memory for a packed row, from blocks that never move.
char* Recordset::allocate(size_t bytes) {
    // Blocks are 256 KiB and never move, so a row's packed pointer stays valid until Close.
    constexpr size_t kBlock = 256 * 1024;
    // A row over 32 KiB (kBlock / 8) is allocated alone.
    if (bytes > kBlock / 8) {
        // A long row gets a block of its own, kept before the block being filled.
        auto own = std::make_unique_for_overwrite<char[]>(bytes);
        char* at = own.get();
        // Inserting before the last block keeps m_blocks.back() as the block being filled, which
        // m_blockFree describes. With no blocks yet, m_blockFree stays 0, so the next small row
        // still gets a fresh block.
        m_blocks.insert(m_blocks.empty() ? m_blocks.end() : m_blocks.end() - 1, std::move(own));
        return at;
    }
    // The rest of a block too small for the row is left unused. With 50 bytes free, a 100-byte row
    // starts a new block.
    if (m_blockFree < bytes) {
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
        m_blockFree = kBlock;
    }
    // The offset into the last block is the bytes already handed out.
    char* at = m_blocks.back().get() + (kBlock - m_blockFree);
    m_blockFree -= bytes;
    return at;
}

// Looks for an already made Variant of the column, else converts the packed value by the column's
// readAs type and keeps it. Nodes of a forward_list never move, so returned references stay valid
// as more cells are made. Once made, the Variant, not the packed bytes, holds the cell's value,
// and writes go to it.
Variant& Recordset::cell(long long row, int column) const {
    const RowSlot& slot = m_slots[size_t(row)];
    for (MadeCell& made : slot.made)
        if (made.column == column)
            return made.value;
    slot.made.push_front(
        {column, detail::ToVariant(unpack(slot.packed, column), m_columns[size_t(column)].readAs)});
    return slot.made.front().value;
}

// Makes every cell of the row as a side effect and returns copies.
std::vector<Variant> Recordset::rowValues(long long row) const {
    std::vector<Variant> values;
    values.reserve(size_t(m_columnCount));
    for (int i = 0; i < m_columnCount; ++i)
        values.push_back(cell(row, i));
    return values;
}

// `values` must hold one entry per column.
void Recordset::restoreRow(long long row, const std::vector<Variant>& values) {
    for (int i = 0; i < m_columnCount; ++i)
        cell(row, i) = values[size_t(i)];
}

void Recordset::RestoreAsRead(const QList<Variant>& values) {
    // Ignored while an edit is pending, so an edit's snapshot in m_original is never overwritten
    // by this.
    if (!m_open || m_edit != EditNone || IsBOF() || IsEOF() || values.size() != m_columnCount)
        return;
    restoreRow(m_pos, std::vector<Variant>(values.cbegin(), values.cend()));
}

void Recordset::appendRow() {
    // One kNull tag byte per column, the packed form of an all-Null row.
    char* at = allocate(size_t(m_columnCount));
    std::memset(at, kNull, size_t(m_columnCount));
    m_slots.push_back({at, {}});
    ++m_rows;
}

void Recordset::eraseRow(long long row) {
    // Later rows shift down one, so m_pos now names the row that followed. The packed bytes stay
    // in their block until Close.
    m_slots.erase(m_slots.begin() + row);
    --m_rows;
}

// A pending edit is dropped without writing.
void Recordset::Close() {
    m_open = false;
    m_edit = EditNone;
    m_columns.clear();
    m_byName.clear();
    m_slots.clear();
    m_blocks.clear();
    m_blockFree = 0;
    m_rows = 0;
    m_pos = 0;
    m_columnCount = 0;
    m_conn.reset();
}

int Recordset::State() const {
    return m_open ? adStateOpen : adStateClosed;
}

// A closed recordset gives a default Connection.
Connection Recordset::ActiveConnection() const {
    Connection c;
    if (m_conn)
        c.d = m_conn;
    return c;
}

void Recordset::requireOpen() const {
    if (!m_open)
        throw DbError(kObjectClosed,
                      QStringLiteral("Operation is not allowed when the recordset is closed."));
}

void Recordset::requireCurrent() const {
    requireOpen();
    if (IsBOF() || IsEOF())
        noCurrentRecord();
}

void Recordset::requireUpdatable() const {
    requireOpen();
    if (m_table.isEmpty())
        throw DbError(kGeneralFailure, QStringLiteral("Operation must use an updatable query."));
}

long long Recordset::RecordCount() const {
    requireOpen();
    return m_rows;
}

// With 3 rows, m_pos 0 gives 1 and m_pos 3 gives adPosEOF. An empty recordset gives adPosUnknown
// before BOF or EOF is tested.
long long Recordset::AbsolutePosition() const {
    requireOpen();
    if (m_rows == 0)
        return adPosUnknown;
    if (m_pos < 0)
        return adPosBOF;
    if (m_pos >= m_rows)
        return adPosEOF;
    return m_pos + 1;
}

void Recordset::SetAbsolutePosition(long long position) {
    requireOpen();
    if (position < 1 || position > m_rows)
        throw DbError(kWrongArguments, QStringLiteral("There is no record %1.").arg(position));
    // Only after the position is checked, so a bad position neither moves nor writes the pending
    // edit.
    leaveRow();
    m_pos = position - 1;
}

// An empty recordset is at BOF and EOF at once, whatever m_pos is.
bool Recordset::IsBOF() const {
    return m_rows == 0 || m_pos < 0;
}
bool Recordset::IsEOF() const {
    return m_rows == 0 || m_pos >= m_rows;
}

// Update can throw, for example kUpdateConflict; callers change m_pos only after this, so a failed
// write leaves them on the row.
void Recordset::leaveRow() {
    if (m_edit != EditNone)
        Update();
}

void Recordset::MoveFirst() {
    requireOpen();
    leaveRow();
    m_pos = 0;
}

void Recordset::MoveLast() {
    requireOpen();
    leaveRow();
    // On an empty recordset m_pos becomes 0, still BOF and EOF because m_rows is 0.
    m_pos = m_rows > 0 ? m_rows - 1 : 0;
}

void Recordset::MoveNext() {
    requireOpen();
    if (IsEOF())
        noCurrentRecord();
    leaveRow();
    ++m_pos;
}

void Recordset::MovePrevious() {
    requireOpen();
    if (IsBOF())
        noCurrentRecord();
    leaveRow();
    --m_pos;
}

int Recordset::FieldCount() const {
    requireOpen();
    return m_columnCount;
}

Field Recordset::Fields(int index) const {
    requireOpen();
    if (index < 0 || index >= m_columnCount)
        throw DbError(kItemNotFound, QStringLiteral("There is no field number %1.").arg(index));
    // The cast lets a Field got through a const recordset still assign values.
    return Field(const_cast<Recordset*>(this), index);
}

Field Recordset::Fields(const QString& name) const {
    return Fields(fieldIndex(name));
}

// Case-insensitive because m_byName holds lower-cased names.
int Recordset::fieldIndex(const QString& name) const {
    requireOpen();
    const auto it = m_byName.constFind(name.toLower());
    if (it == m_byName.cend())
        throw DbError(kItemNotFound, QStringLiteral("There is no field named '%1'.").arg(name));
    return it.value();
}

const Variant& Recordset::value(int column) const {
    requireCurrent();
    // The reference stays valid while other cells are made, but not past eraseRow or Close.
    return cell(m_pos, column);
}

void Recordset::setValue(int column, const Variant& v) {
    requireCurrent();
    requireUpdatable();
    // Converted before the edit starts, so a value that does not convert leaves no edit behind.
    const Variant converted = ConvertForColumn(v, m_columns[size_t(column)].type);
    if (m_edit == EditNone) {
        // Saved only on an edit's first assignment, so m_original is the row as read before any
        // change.
        m_original = rowValues(m_pos);
        m_changed.assign(size_t(m_columnCount), false);
        m_edit = Editing;
    }
    // Columns of one origin (a column listed twice) change together.
    const QString& origin = m_columns[size_t(column)].origin;
    for (int i = 0; i < m_columnCount; ++i)
        if (m_columns[size_t(i)].origin.compare(origin, Qt::CaseInsensitive) == 0) {
            cell(m_pos, i) = converted;
            m_changed[size_t(i)] = true;
        }
}

void Recordset::Find(const QString& criteria) {
    requireOpen();
    // The criterion and field are resolved before leaveRow, so a bad criterion neither writes nor
    // moves.
    const Criterion c = parseCriterion(criteria);
    const int column = fieldIndex(c.field);
    leaveRow();
    if (IsEOF())
        return;
    // The search includes the current row and starts at row 0 from BOF. With Qty values 5, 12, 8
    // and "Qty > 10", it stops at row 1, and a second Find stays there.
    for (long long r = std::max(m_pos, 0LL); r < m_rows; ++r)
        if (matches(cell(r, column), c)) {
            m_pos = r;
            return;
        }
    m_pos = m_rows;
}

void Recordset::AddNew() {
    // Also requires the recordset open.
    requireUpdatable();
    leaveRow();
    // Kept for CancelUpdate, which returns here.
    m_posBeforeAdd = m_pos;
    appendRow();
    m_pos = m_rows - 1;
    // m_original is not filled: an insert is checked with onlyChanged false, which never reads it.
    m_changed.assign(size_t(m_columnCount), false);
    m_edit = Adding;
}

void Recordset::CancelUpdate() {
    requireOpen();
    // Dropping an added row removes the last row, where AddNew put it.
    if (m_edit == Adding) {
        eraseRow(m_rows - 1);
        m_pos = m_posBeforeAdd;
    } else if (m_edit == Editing) {
        restoreRow(m_pos, m_original);
    }
    m_edit = EditNone;
}

void Recordset::Update() {
    requireOpen();
    // If the write throws, m_edit is not reset, so the edit stays pending.
    if (m_edit == Adding)
        insertRow();
    else if (m_edit == Editing)
        updateRow();
    m_edit = EditNone;
}

// A subquery selecting the rowid of one table row that still holds every value of
// `row` (as read), so that a changed or deleted row matches nothing.
QString Recordset::matchRowSql(const std::vector<Variant>& row, QList<Variant>& params,
                               const QStringList& except) const {
    // Columns in `except` and key columns are skipped, and an origin listed twice gives one term.
    // IS makes Null compare equal to Null. A row with Name 'Ann' and Qty Null gives WHERE "Name"
    // IS ? COLLATE BINARY AND "Qty" IS NULL, with 'Ann' bound. LIMIT 1 takes one of several
    // identical rows.
    QStringList terms;
    QStringList seen = except;
    for (int i = 0; i < m_columnCount; ++i) {
        const Column& c = m_columns[size_t(i)];
        if (seen.contains(c.origin, Qt::CaseInsensitive) || m_conn->isKeyColumn(m_table, c.origin))
            continue;
        seen.append(c.origin);
        const QString name = QuoteName(c.origin);
        const Variant& v = row[size_t(i)];
        switch (v.Kind()) {
        case VariantKind::Null:
            terms.append(name + QStringLiteral(" IS NULL"));
            break;
        case VariantKind::Date: // stored "2009-03-01" and "2009-03-01 00:00:00" are one date
            terms.append(QStringLiteral("datetime(%1) IS ?").arg(name));
            params.append(detail::StoredDateText(v.ToDate()));
            break;
        case VariantKind::Boolean: // any non-zero number reads as True
            terms.append(QStringLiteral("(%1 <> 0) IS ?").arg(name));
            params.append(v.ToBool() ? 1 : 0);
            break;
        case VariantKind::Text: // text compares exactly here, case included
            terms.append(name + QStringLiteral(" IS ? COLLATE BINARY"));
            params.append(v);
            break;
        default:
            terms.append(name + QStringLiteral(" IS ?"));
            params.append(v);
        }
    }
    return QStringLiteral("(SELECT rowid FROM %1 WHERE %2 LIMIT 1)")
        .arg(QuoteName(m_table), terms.join(QStringLiteral(" AND ")));
}

// The cells the pending change writes (`onlyChanged`: those that differ from the row as
// read), one a table column, through the connection's write check; what it stores is put
// back into the row, so that the row holds what the table will, with the keys of the names it
// writes. Returns the cells as stored.
QList<WrittenCell> Recordset::checkedChange(bool onlyChanged, QList<WrittenCell>& keys) {
    // `cells` collects one entry per origin column, and `columns` the row column it came from.
    QList<WrittenCell> cells;
    QList<int> columns;
    for (int i = 0; i < m_columnCount; ++i) {
        const Column& c = m_columns[size_t(i)];
        if (!m_changed[size_t(i)])
            continue;
        bool seen = false;
        for (const WrittenCell& w : cells)
            seen = seen || w.column.compare(c.origin, Qt::CaseInsensitive) == 0;
        if (seen)
            continue;
        const Variant& v = cell(m_pos, i);
        // A column given back the value it was read with is written unchanged, not checked; a
        // name's key is the write's own.
        if ((onlyChanged && v == m_original[size_t(i)]) || m_conn->isKeyColumn(m_table, c.origin))
            continue;
        cells.append({c.origin, v, onlyChanged ? m_original[size_t(i)] : Variant()});
        columns.append(i);
    }
    if (!cells.isEmpty())
        m_conn->checkWrite(m_table, cells);
    for (qsizetype k = 0; k < cells.size(); ++k) {
        const int column = columns[k];
        // Converted to the column's type and copied to every column of that origin, so the row
        // holds what the table will.
        const Variant stored = ConvertForColumn(cells[k].value, m_columns[size_t(column)].type);
        for (int i = 0; i < m_columnCount; ++i)
            if (m_columns[size_t(i)].origin.compare(m_columns[size_t(column)].origin, Qt::CaseInsensitive) ==
                0)
                cell(m_pos, i) = stored;
        cells[k].value = stored;
    }
    // A key set by the caller is not the write's: it stays as it was.
    for (int i = 0; i < m_columnCount; ++i)
        if (m_changed[size_t(i)] && m_conn->isKeyColumn(m_table, m_columns[size_t(i)].origin)) {
            m_changed[size_t(i)] = false;
            if (onlyChanged)
                cell(m_pos, i) = m_original[size_t(i)];
        }
    keys.clear();
    // A key with a column in the row is written into it and marked changed, so insertRow or
    // updateRow writes it too; others go out in `keys`.
    for (const WrittenCell& key : m_conn->keyCells(m_table, cells)) {
        bool held = false;
        for (int i = 0; i < m_columnCount; ++i)
            if (m_columns[size_t(i)].origin.compare(key.column, Qt::CaseInsensitive) == 0) {
                cell(m_pos, i) = key.value;
                m_changed[size_t(i)] = true;
                held = true;
            }
        if (!held)
            keys.append(key);
    }
    return cells;
}

void Recordset::insertRow() {
    sqlite3* db = m_conn->handle();
    QList<WrittenCell> keys;
    // With onlyChanged false, every changed non-key cell goes through the write check.
    const QList<WrittenCell> cells = checkedChange(false, keys);
    QStringList names;
    QStringList marks;
    QList<Variant> params;
    for (int i = 0; i < m_columnCount; ++i) {
        const Column& c = m_columns[size_t(i)];
        // QuoteName gives the same text for one origin, so a column listed twice is inserted once.
        if (!m_changed[size_t(i)] || names.contains(QuoteName(c.origin), Qt::CaseInsensitive))
            continue;
        names.append(QuoteName(c.origin));
        marks.append(QStringLiteral("?"));
        params.append(cell(m_pos, i));
    }
    for (const WrittenCell& key : keys) {
        names.append(QuoteName(key.column));
        marks.append(QStringLiteral("?"));
        params.append(key.value);
    }
    // With nothing assigned, the table's defaults make the whole row.
    const QString sql =
        names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(m_table))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QuoteName(m_table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    ActiveConnection().writeRelated(m_table, cells, true, QString(), {}, [&] {
        detail::Statement st(db, sql);
        st.Bind(params);
        st.Step();
        // Reads the stored row back by its new rowid, defaults and generated values included, into
        // the current row.
        readRow(sqlite3_last_insert_rowid(db), m_pos);
        return 1LL;
    });
}

bool Recordset::Resync(const QStringList& columns) {
    // Also requires the recordset open; an edit pending makes it return false.
    requireCurrent();
    requireUpdatable();
    if (m_edit != EditNone)
        return false;
    std::vector<int> read;
    QStringList names;
    for (int i = 0; i < m_columnCount; ++i)
        if (columns.contains(m_columns[size_t(i)].origin, Qt::CaseInsensitive)) {
            read.push_back(i);
            names.append(QuoteName(m_columns[size_t(i)].origin));
        }
    if (read.empty())
        return true;
    QList<Variant> params;
    // Every column not being re-read must still hold its value as read; the named ones are free to
    // differ.
    const QString match = matchRowSql(rowValues(m_pos), params, columns);
    detail::Statement st(m_conn->handle(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = %3")
                                               .arg(names.join(QLatin1Char(',')), QuoteName(m_table), match));
    st.Bind(params);
    // No row matched: nothing changes and false is returned.
    if (!st.Step())
        return false;
    for (size_t k = 0; k < read.size(); ++k)
        cell(m_pos, read[k]) = st.Value(int(k), m_columns[size_t(read[k])].type);
    return true;
}

// Reads every column by its origin name and converts each by its column type. A missing row leaves
// the recordset row untouched.
void Recordset::readRow(long long rowid, long long row) {
    QStringList names;
    for (const Column& c : m_columns)
        names.append(QuoteName(c.origin));
    detail::Statement st(m_conn->handle(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                               .arg(names.join(QLatin1Char(',')), QuoteName(m_table)));
    st.Bind({rowid});
    if (!st.Step())
        return;
    for (int i = 0; i < m_columnCount; ++i)
        cell(row, i) = st.Value(i, m_columns[size_t(i)].type);
}

void Recordset::updateRow() {
    sqlite3* db = m_conn->handle();
    QList<WrittenCell> keys;
    // Cells given back their value as read stay marked in m_changed, so they are still set below,
    // just not checked.
    const QList<WrittenCell> cells = checkedChange(true, keys);
    QStringList sets;
    QList<Variant> params;
    for (int i = 0; i < m_columnCount; ++i) {
        const QString name = QuoteName(m_columns[size_t(i)].origin);
        if (!m_changed[size_t(i)] || sets.contains(name + QStringLiteral(" = ?"), Qt::CaseInsensitive))
            continue;
        sets.append(name + QStringLiteral(" = ?"));
        params.append(cell(m_pos, i));
    }
    for (const WrittenCell& key : keys) {
        sets.append(QuoteName(key.column) + QStringLiteral(" = ?"));
        params.append(key.value);
    }
    // Nothing to write: no statement runs, and Update still ends the edit.
    if (sets.isEmpty())
        return;
    QList<Variant> whereParams;
    // The row is matched by its values as read, not by the edited ones.
    const QString where = QStringLiteral("WHERE rowid = ") + matchRowSql(m_original, whereParams);
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 %3").arg(QuoteName(m_table), sets.join(QStringLiteral(", ")), where);
    ActiveConnection().writeRelated(m_table, cells, false, where, whereParams, [&] {
        detail::Statement st(db, sql);
        // The SET values come first, then the WHERE values, in placeholder order.
        st.Bind(params + whereParams);
        st.Step();
        // No row changed means the values as read no longer match; the throw leaves the edit
        // pending.
        if (sqlite3_changes(db) == 0)
            throw DbError(kUpdateConflict,
                          QStringLiteral("The row cannot be located for updating: some values have "
                                         "been changed or the row deleted since it was last read."));
        return 1LL;
    });
}

void Recordset::Delete() {
    requireCurrent();
    requireUpdatable();
    // An added row is not in the table yet, so deleting it only drops it.
    if (m_edit == Adding) {
        CancelUpdate();
        return;
    }
    // The edited values are put back first, so the row is matched as read.
    if (m_edit == Editing)
        CancelUpdate();
    const std::vector<Variant> row = rowValues(m_pos);
    QList<Variant> params;
    const QString where = QStringLiteral("WHERE rowid = ") + matchRowSql(row, params);
    // Zero rows deleted raises a conflict and keeps the row.
    if (ActiveConnection().deleteRows(m_table, where, params) == 0)
        throw DbError(kUpdateConflict,
                      QStringLiteral("The row cannot be located for deleting: it has been changed "
                                     "or deleted since it was last read."));
    // The following row becomes current, or EOF after the last.
    eraseRow(m_pos);
}

} // namespace db
