#pragma once

#include <QDialog>
#include <QPointer>
#include <optional>

class FrmCurtainsAE;
class QLineEdit;
class QPushButton;

// One product line of the job editor, changed ("&Update": row Text5 of its grid) or added
// ("&Process": a new line at the end of its product text). Quantity x selling price is
// the total. The job editor opens it on a line (OpenOnLine) to change it, or as it is to
// add one.
class FrmCurtainsAEUpdate : public QDialog {
    Q_OBJECT
public:
    explicit FrmCurtainsAEUpdate(FrmCurtainsAE* job, QWidget* parent = nullptr);

    // Row `row` of the grid holding `line` (description, quantity, price, total, supplier).
    void OpenOnLine(int row, const QStringList& line);
    // The grid row being changed; none while a line is added.
    std::optional<int> Row() const { return m_row; }
    void Update();
    void Cal();

    QLineEdit* Text1; // description
    QLineEdit* Text2; // qty
    QLineEdit* Text3; // selling price
    QLineEdit* Text4; // total
    QLineEdit* TxtSuppliersName;
    QLineEdit* Text5; // shows Row()
    QPushButton* CmdProcess;
    QPushButton* CmdClose;

    void CmdProcess_Click();
    void CmdClose_Click();
    void Text_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList fields() const;
    bool figuresUsable();
    QPointer<FrmCurtainsAE> m_job;
    std::optional<int> m_row;
};
