#pragma once

#include <QString>

namespace db {
class Recordset;
}

// The page arithmetic of a list window: which records make the current page and how
// the paging bar reads. The records are counted either by a recordset holding them all
// or by a count given (a window that reads only the page it shows). A recordset that is
// missing or closed (a reload that failed) counts as empty, so paging stays safe.
class clsPaging {
public:
    // Binds the recordset and the page size; computes nothing until the first
    // SetCurrentPosition or Refresh.
    void Start(const db::Recordset* rs, int srcPageBy);
    // Pages over a count given by SetRecordCount (0 until then).
    void Start(int srcPageBy);
    void SetRecordCount(long long count) { m_count = count; }

    // Sets the current page (1-based) and recomputes.
    void SetCurrentPosition(int page);
    int CurrentPosition() const { return m_current; }
    // Recomputes for the record count now.
    void Refresh();

    int PAGE_CURRENT() const { return m_current; }
    int PAGE_PREVIOUS() const { return m_previous; }
    int PAGE_NEXT() const { return m_next; }
    int PAGE_TOTAL() const { return m_total; } // at least 1
    int PageStart() const { return m_start; }  // record number of the page's first row; 0 when empty
    int PageEnd() const { return m_end; }      // of its last row; 0 when empty
    // "1 - 75 of 230"; "0 - 0 of 0" when empty.
    QString PageInfo() const { return m_info; }

private:
    const db::Recordset* m_rs = nullptr;
    long long m_count = 0;
    int m_pageBy = 0;
    int m_current = 0;
    int m_previous = 0;
    int m_next = 0;
    int m_total = 0;
    int m_start = 0;
    int m_end = 0;
    QString m_info;
};
