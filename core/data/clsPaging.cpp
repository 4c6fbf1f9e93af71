/*
 * Works out the page window over a record count: Start binds a recordset or a given count and a
 * page size, and SetCurrentPosition or Refresh then recomputes the total pages, the neighbouring
 * pages, the first and last record numbers and the bar text.
 */
#include "core/data/clsPaging.h"

#include "platform/db/Recordset.h"

void clsPaging::Start(const db::Recordset* rs, int srcPageBy) {
    m_rs = rs;
    m_pageBy = srcPageBy;
}

void clsPaging::Start(int srcPageBy) {
    m_rs = nullptr;
    m_count = 0;
    m_pageBy = srcPageBy;
}

void clsPaging::SetCurrentPosition(int page) {
    m_current = page;
    Refresh();
}

void clsPaging::Refresh() {
    long long n = m_count;
    if (m_rs)
        n = m_rs->State() == db::adStateOpen ? m_rs->RecordCount() : 0;
    if (n <= 0 || m_pageBy <= 0) {
        m_next = 0;
        m_previous = 0;
        m_total = 1;
        m_start = 0;
        m_end = 0;
        m_info = QStringLiteral("0 - 0 of 0");
        return;
    }
    const long long s = m_pageBy;
    // Ceiling division: 230 records by 75 give (230 + 74) / 75 = 4 pages.
    m_total = int(std::max(1LL, (n + s - 1) / s));
    // Next and previous are not clamped here: on the last page m_next is past m_total, and on page
    // 1 m_previous is 0.
    m_next = m_current + 1;
    m_previous = m_current - 1;
    if (m_total == 1) {
        m_start = 1;
        m_end = int(n);
    } else if (m_current == 1) {
        m_start = 1;
        m_end = int(s);
    } else if (m_current == m_total) {
        m_start = int((m_current - 1) * s + 1);
        m_end = int(n);
    } else {
        m_start = int((m_current - 1) * s + 1);
        m_end = int(m_current * s);
    }
    m_info = QStringLiteral("%1 - %2 of %3").arg(m_start).arg(m_end).arg(n);
}
