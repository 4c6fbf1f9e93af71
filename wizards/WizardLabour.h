#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <utility>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class NSDataCombo;
}

// "Labour Costing": a member of staff's estimated hours at the wage rate from the staff
// list, with a mark-up figure. It hands nothing to the job.
class WizardLabour : public QDialog {
    Q_OBJECT
public:
    explicit WizardLabour(QWidget* parent = nullptr);

    std::array<QLineEdit*, 2> HPtxtFields{}; // item number, description: not used
    QPushButton* cmdGenerate;
    QLineEdit* Text1; // staff name
    ui::NSDataCombo* nsdProduct;
    QComboBox* Combo1;                 // estimated hours
    std::array<QLineEdit*, 3> Text2{}; // [1] wage rate, [2] cost
    std::array<QLineEdit*, 5> Text3{}; // cost rate, mark-up, charge rate, profit, retail
    QPushButton* Command2;             // "&OK"
    QPushButton* Command1;             // "&Cancel"

    void Cal();
    void nsdProduct_Click();

private:
    // The boxes holding a figure, with their captions: each is checked when it is left.
    QList<std::pair<QLineEdit*, QString>> figures() const;
};
