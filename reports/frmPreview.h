#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabBar;

// The print routines the preview's print button can run, chosen by the button's caption.
enum class PreviewPrintRoutine { None, Commands1, Command1, Commands2, PrintEst, PrintTerms, PrintLetter };

// "Prints", "&Print", "Print T/I", "Print Est", "Print Terms", "Print Letter" (exact,
// case-sensitive); any other caption selects None.
PreviewPrintRoutine PrintRoutineFor(const QString& caption);

// Rich text on preview: one page picture a sheet (96 dpi images), shown one at a time at
// a zoom with drop shadows and margin guides, page tabs, a page slider with its buttons,
// and a print button whose caption selects the print routine it runs. The routines are
// handed in by the window that opens the preview, so a new preview never runs an earlier
// caller's routine. Geometry is kept in twips (TwipsRect reads it).
class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);

    // Sets the print button's caption and the routine that caption selects.
    void SetPrintButton(const QString& caption, std::function<void()> action);
    // The routine to run for a routine slot (what a caller hands in).
    void SetPrintAction(PreviewPrintRoutine routine, std::function<void()> action);

    // Every page picture and the shown page become lWidth x lHeight twips.
    void SizePreview(int lWidth, int lHeight);
    // Adds page picture PageNumber - 1 and its tab "Page <n>" (from 2 on).
    void AddPage(int PageNumber);
    void PictureShow();
    int PageCount() const { return int(picPreview.size()); }
    // The image of page picture `index` (what is drawn on it).
    QImage& PageImage(int index) { return picPreview[index].image; }

    int Zoom() const { return m_zoom; }
    // Where a control of the window lies, in twips, relative to its container.
    QRect TwipsRect(const QWidget* control) const;

    // True when `active` is another window of the program: not this one, nor a dialog or
    // message box it owns. Such a window closes the preview.
    bool ClosesOnActivationOf(const QWidget* active) const;

    struct PagePicture {
        QRect rect; // twips
        QImage image;
    };
    std::vector<PagePicture> picPreview;

    QFrame* picToolBar;
    std::array<QPushButton*, 3> btnPreview{};
    QComboBox* cboPercent;
    QPushButton* CmdPrintSetup;
    QPushButton* CmdClose;
    QPushButton* cmdStart;
    QPushButton* cmdPrevious;
    QScrollBar* Slider1;
    QPushButton* cmdNext;
    QPushButton* cmdEnd;
    QLabel* Label2;
    QFrame* picPageArea;
    QLabel* picChild;
    QLabel* Picture1; // right shadow
    QLabel* Label1;   // bottom shadow
    std::array<QFrame*, 2> picV1{};
    std::array<QFrame*, 2> picH{};
    QLabel* picPageNum;
    QScrollBar* hscPreview;
    QScrollBar* vscPreview;
    QLabel* imgCorner;
    QTabBar* tabPreview;

    void Form_Activate();
    void Form_Deactivate(const QWidget* nowActive);
    void Slider1_Change();
    void cmdStart_Click();
    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdEnd_Click();
    void tabPreview_Click();
    void cboPercent_Click();
    void btnPreview_Click(int index);
    void CmdPrintSetup_Click();
    void CmdClose_Click();
    void hscPreview_Change();
    void vscPreview_Change();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Place(QWidget* control, const QRect& twips);
    void LayOut();
    void CentrePages();
    void PlaceShadows(bool centring);
    void PlaceAroundPage();
    void SetScrollBars();
    void ShowPicture(int index);
    void ZoomBy(int step);

    std::map<const QWidget*, QRect> m_twips;
    std::map<PreviewPrintRoutine, std::function<void()>> m_actions;
    int m_zoom = 100;
    bool m_loading = true;
    int m_shown = 0;
    // Guide offsets in twips at 100 %: left, right, top, bottom.
    int m_guideLeft = 320, m_guideRight = 560, m_guideTop = 440, m_guideBottom = 600;
};
