#pragma once

#include "wizards/model/CurtainCosting.h"

#include <QDialog>
#include <array>

class ICurtainPleats;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Working out Goblet and Box Pleats etc": spaces goblet, French or pinch pleats along a
// curtain heading and hands the result line, the track and a times-2.5 auto-measure choice
// to the curtain wizard that opened it (`wizard`, which may be null: OK then only closes).
class FrmGoblet : public QDialog {
    Q_OBJECT
public:
    explicit FrmGoblet(ICurtainPleats* wizard, QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label1{}; // track, pleats captions
    QLineEdit* Text1;                // track size between finials, inches
    QLineEdit* Text2;                // pleats per curtain
    QGroupBox* Frame1;
    QRadioButton* Option1; // Goblet
    QRadioButton* Option2; // French
    QRadioButton* Option3; // Pinch
    QPushButton* Command3; // "Calcurlate"
    QLineEdit* Text3;      // the result line
    QPushButton* Command2; // "OK"
    QPushButton* Command1; // "Cancel"

    void CalculatePleats();
    void ApplyPleats();
    void Option_Click();
    void Command1_Click();
    void Text_GotFocus(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    costing::PleatKind kind() const;

    ICurtainPleats* m_wizard;
    QString m_track; // the track the line was worked out for, as handed over
};
