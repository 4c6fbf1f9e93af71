#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class clsMultiPgPreview;

// A plain preview of a report's page images: one page at a time with previous and
// next, "Print All" (the report is drawn again on the printer) and "Exit". It stands
// in until the full multi-page preview window is built.
class SimplePreviewDialog final : public QDialog {
public:
    SimplePreviewDialog(clsMultiPgPreview& engine, int lastPage, QWidget* parent = nullptr);

    int CurrentPage() const { return m_current; }
    QLabel* m_pageInfo = nullptr;
    QPushButton* m_cmdPrevious = nullptr;
    QPushButton* m_cmdNext = nullptr;
    QPushButton* m_cmdPrintAll = nullptr;
    QPushButton* m_cmdExit = nullptr;

    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdPrintAll_Click();
    void cmdExit_Click();

private:
    void ShowPage(int index);

    clsMultiPgPreview& m_engine;
    int m_lastPage;
    int m_current = 0;
    QLabel* m_page = nullptr;
};
