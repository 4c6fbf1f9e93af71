#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class ListView;
}

// "Find Record": asks what to find. "Find" with a text closes it Accepted with that text
// (Sought), for the list that opened it to find (FindInList).
class frmFind : public QDialog {
    Q_OBJECT
public:
    explicit frmFind(QWidget* parent = nullptr);

    // The text "Find" was pressed with; nothing before that.
    std::optional<QString> Sought() const { return m_sought; }

    QLabel* Label1;
    QLineEdit* txtEntry;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void cmdOk_Click();
    void cmdCancel_Click();
    void txtEntry_GotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QString> m_sought;
};

// A list that shows everything at once, "Find": asks what to find and selects the first row
// one of whose sub-items is that text (FindListItem).
void FindInList(QWidget* parent, ui::ListView& list);
