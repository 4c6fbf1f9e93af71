#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QVector>
#include <functional>
#include <optional>

class QLabel;
class ReferenceListDialog;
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
    ReferenceListDialog* srcList = nullptr; // the list it works on; set before Form_Load

    void cmdCancel_Click();

protected:
    // `boxes`: caption and length limit of each box, top to bottom.
    ReferenceEntryDialog(const QString& name, const QList<QPair<QString, int>>& boxes, QWidget* parent);
    // Lays the boxes and buttons out; `browse`, when given, goes beside the last box.
    void layOut(QPushButton* browse = nullptr);
    // Runs `write` (false: the record is gone; nothing: the database refused, the reason
    // in its error) and ends the save accordingly: saved, the list reloads and the dialog
    // closes; gone, the user is told, the list reloads and the dialog closes; a database
    // error is reported and the dialog stays open with what was typed.
    void finishSave(const std::function<std::optional<bool>(rt::ErrorInfo*)>& write);
    bool eventFilter(QObject* watched, QEvent* event) override;
};
