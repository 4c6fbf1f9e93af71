#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

// The splash, shown modally at start-up, where it closes by itself at the second tick
// of its timer, and from the Help menu as an about box, where it stays until clicked.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // When True the splash does not close by itself. Set it before Form_Load.
    bool DisableLoader = false;
    // Sets DisableLoader and shows "Credits" when `credits`; before Form_Load.
    void OpenFor(bool disableLoader, bool credits);

    QTimer tmrUnload;
    QLabel* lblVersion;
    QPushButton* Command2; // "Clear"
    QPushButton* Command1; // "Credits", hidden until the Help menu's "&About and Credits"

    void Form_Load();
    void tmrUnload_Timer();
    void Form_Click();
    void Form_KeyUp();
    void Command2_Click();
    void Command1_Click();

    int Ticks() const { return m_ticks; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Unload();

    int m_ticks = 0;
};
