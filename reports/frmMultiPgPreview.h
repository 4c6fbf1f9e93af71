#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class clsMultiPgPreview;

// The report's pages on preview, full screen: one page at full size with its own
// scroll bars (values in twips), a fitted whole-page view, a go-to box, paging by
// buttons, keys and mouse drag, and the print panel: copy the page to the clipboard,
// print the current page or a range of pages, print the whole report again ("Print
// All": SendToPrinter on the engine and the window closes), or copy every page image
// into a folder. Pages printed from here are drawn from their display lists at the
// printer's resolution; the page images are the screen's and the clipboard's source.
// Closing removes this run's page images.
class frmMultiPgPreview : public QDialog {
    Q_OBJECT
public:
    frmMultiPgPreview(clsMultiPgPreview& engine, int lastPage, QWidget* parent = nullptr);

    // The index of the last page (pages count from 0).
    int PageNumber = 0;
    int CurrentPage() const { return m_current; }
    int SelectedOption() const { return m_option; }
    QString Folder() const { return m_folder; }

    QLabel* Picture1;
    QLabel* picFullPage;
    QFrame* Picture2;
    QCheckBox* cmdFullPage;
    QPushButton* cmdGoTo;
    std::array<QPushButton*, 2> Command1{};
    QPushButton* cmd_quit;
    QPushButton* cmd_print;
    QScrollBar* VScroll1;
    QLabel* Label1;
    QFrame* picHScroll;
    QScrollBar* HScroll1;
    QFrame* picGoto;
    QLabel* Label5;
    QLineEdit* txtGoto;
    QPushButton* cmdGotoOK;
    QFrame* picPrintOptions;
    QLabel* Label3;
    std::array<QRadioButton*, 5> optPrint{};
    std::array<QLabel*, 5> optText{};
    QLineEdit* txtFrom;
    QLabel* Label2;
    QLineEdit* txtTo;
    QPushButton* cmdPrint;
    QLabel* lblPrintingPg;
    QFrame* picGetFolder;
    QLabel* Label4;
    QLabel* Drive1; // the folder shown (the platform has no drives)
    QListWidget* Dir1;
    QPushButton* cmdUpOne;
    QPushButton* cmdNewFolder;
    QPushButton* cmdOpen;
    QPushButton* cmdQuit;

    void Form_Activate();
    void UpdatePageInfo();
    void Command1_Click(int index);
    void HandleNavKey(int key);
    void VScroll1_Change();
    void HScroll1_Change();
    void cmdFullPage_Click();
    void cmdGoTo_Click();
    void txtGoto_Change();
    void cmdGotoOK_Click();
    void cmd_print_Click();
    void optPrint_Click(int index);
    void txtFrom_Change();
    void txtTo_Change();
    void cmdPrint_Click();
    void Dir1_Open();
    void cmdUpOne_Click();
    void cmdNewFolder_Click();
    void cmdOpen_Click();
    void cmdQuit_Click();
    void cmd_quit_Click();
    void HidePanels();
    // The folder the folder panel shows.
    void ShowFolder(const QString& folder);

    // The scroll bars' ranges for a page image of this size: vertical to half the
    // page's height, horizontal to a quarter of its width, both from -500 twips, with
    // small and large changes of 10 % and 50 % of the maximum.
    struct ScrollRange {
        int min = -500;
        int max = 0;
        int small = 0;
        int large = 0;
    };
    static ScrollRange VerticalRange(const QSize& pagePixels);
    static ScrollRange HorizontalRange(const QSize& pagePixels);
    // The fitted view's box in twips: `wide` when the page is wider than the space left
    // of the tool panel.
    static QRect FitBox(const QSize& windowTwips, int panelTwips, bool wide);
    // Where the page goes inside the box, keeping its own proportions.
    static QRect FitPage(const QRect& box, const QSize& pagePixels);
    // The file name the copies of the pages start with: the trimmed title, or
    // "PPview" when that cannot name a file on its own.
    static QString CopyBaseName(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    void done(int result) override;

private:
    void LayOut();
    void ShowPage(int index, bool hideFolder);
    bool LoadPage(int index);
    void ResetScroll();
    void PlacePage();
    void DoFit();
    void PrintPageImage(int index);
    void BeginPanelWork();
    void EndPanelWork();
    int FreeWidth() const;
    void RemovePageFiles();

    clsMultiPgPreview& m_engine;
    int m_current = 0;
    int m_option = 3;
    QPoint m_dragOrigin;
    bool m_dragging = false;
    QString m_folder;
    QImage m_image;
    QPoint m_pagePos; // pixels; top-left of Picture1
    bool m_cleaned = false;
};
