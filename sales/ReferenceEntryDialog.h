#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

// The add and edit dialog the reference lists share: a column of labelled boxes
// (txtEntry, each selecting its whole text when it gets the focus), "Save" as the
// default button and "Cancel". A derived dialog fills and saves the boxes.
class ReferenceEntryDialog : public QDialog {
    Q_OBJECT
public:
    QVector<QLabel*> Label1;
    QVector<QLineEdit*> txtEntry;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

    void cmdCancel_Click();

protected:
    // `boxes`: caption and length limit of each box, top to bottom.
    ReferenceEntryDialog(const QString& name, const QList<QPair<QString, int>>& boxes, QWidget* parent);
    // Lays the boxes and buttons out; `browse`, when given, goes beside the last box.
    void layOut(QPushButton* browse = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;
};
