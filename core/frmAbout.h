#pragma once

#include <QDialog>

// The about box: a fixed white box, centred on the screen; Esc closes it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void Form_KeyPress(int KeyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
