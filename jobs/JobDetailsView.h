#pragma once

#include "core/PickerTargets.h"
#include "core/data/DateBoxes.h"
#include "jobs/model/CustomerStore.h"
#include "jobs/model/JobRecord.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ui {
class DataCombo;
class NSDataCombo;
} // namespace ui

// The job editor's page "Details" (Frame4): the customer picker, the order id, the
// customer's name and addresses, telephone and e-mail, the description, the marketing
// source and the two dates; beside it, on the same page, the status options, which stay
// usable when a closed status locks the frame, and the check list, which is locked with
// it. What needs the rest of the job (the chosen customer's hidden columns, a new
// customer, the date picker, the status lock) the editor does through the callbacks.
class JobDetailsView : public QWidget {
public:
    // The view goes into `page`, with the status options and the check list beside it.
    explicit JobDetailsView(QWidget* page);

    // "Update CheckList": the check list's captions changed for the job.
    std::function<void()> UpdateCheckList;
    // A customer was picked (its boxes are filled): its contact person and its key.
    std::function<void(const QString& contactPerson, const QString& key)> CustomerChosen;
    // "+": a new customer made for the job; the picker is hidden afterwards.
    std::function<void()> NewCustomer;
    // A date button: the date picker for the completion or the fitting date.
    std::function<void(DateFor which)> DateAsked;
    // A status option was chosen: the editor locks or frees the job's frames.
    std::function<void()> StatusChosen;

    // The customer's boxes from a customer record.
    void TakeCustomer(const CustomerRecord& customer);
    // The one-line address: house number, address lines and post code, empty parts left out.
    QString FullAddress() const;
    // The picker, its label and "+" hidden once the job has a customer.
    void HideCustomerPicker();
    // The picker empty and shown again with its label, to pick another customer.
    void ResetCustomerPicker();

    // The status option `index` ticked and its text, as a click on it with `text`.
    void ChooseStatus(int index, const QString& text);
    // The options and the status text of a stored job.
    void ShowStatus(const JobRecord& r);
    // Completed, completed and paid, or lost.
    bool JobClosed() const;
    // A closed job's frame and check list are not usable, and the page says why.
    void ShowLock(bool closed);

    // The ticks as "1" and "0", one a box.
    QString Ticks() const;
    // Ticks from `list`; a short list, or one with other characters, leaves boxes unticked.
    void ShowTicks(const QString& list);
    // Ticks added from `list`; none is taken away.
    void AddTicks(const QString& list);
    void SetCheckListCaptions(const QStringList& captions);

    // The dates typed by hand, by the captions their refusals name.
    QList<DateBox> DateBoxes() const;

    void nsdCustomer_Click();
    void cmdNew_Click();
    void Command27_Click();
    void Command16_Click();
    void Combo5_Click();
    void DataCombo2_Click();
    void Command20_Click();
    void CmdFittingDate_Click();
    void Option1_Click(int index);
    void txtEntry_GotFocus(int index);

    QLabel* Labels6; // "Customers database"
    ui::NSDataCombo* nsdCustomer;
    QPushButton* cmdNew;
    // txtEntry(0) the order id, (1) the name.
    std::array<QLineEdit*, 2> txtEntry{};
    QLineEdit* CusID;
    QLineEdit* TxtTitle;
    QTabWidget* SSTab3; // "Address", "Delivery Address"
    QLineEdit* HouseNo;
    QLineEdit* Address1;
    QLineEdit* Address2;
    QLineEdit* Address3;
    QLineEdit* PostCode;
    QPushButton* Command27; // "Del Same as Address"
    QLineEdit* DelHouseNo;
    QLineEdit* DelAddress1;
    QLineEdit* DelAddress2;
    QLineEdit* DelAddress3;
    QLineEdit* DelPostCode;
    QLineEdit* TxtCusTN;
    QLineEdit* Text9;
    QLineEdit* Text15;
    QPushButton* Command16; // e-mail
    ui::DataCombo* DataCombo2;
    QLineEdit* TxtDes;
    QComboBox* Combo5; // "Marketing (Source)"
    QLineEdit* TxtSource;
    QLineEdit* TxtCompletionDate;
    QLineEdit* TxtFittingDate;
    QPushButton* Command20;
    QPushButton* CmdFittingDate;
    std::array<QRadioButton*, 4> Option1{};
    QLineEdit* TextStatus;
    QLabel* Label28;
    std::array<QCheckBox*, 12> CheckList1{};
    QPushButton* CmdUpdateCheckList = nullptr; // made by AddCheckListButton

    // "Update CheckList" below the ticks. It is made after the editor's totals column,
    // which it follows in the focus order.
    void AddCheckListButton();
    void CmdUpdateCheckList_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* buildStatusAndCheckList(QWidget* page);

    QGroupBox* m_checks = nullptr; // "Check List", beside the view on its page
};
