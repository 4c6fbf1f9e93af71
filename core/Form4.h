#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

// "Company Name.": asks for a company's new name; "Ok" closes it Accepted with the name
// typed, which its opener reads (Name) and keeps.
class Form4 : public QDialog {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);

    // Asks for a new name for `value`.
    void OpenFor(const QString& value);
    // The name "Ok" confirmed; nothing before that.
    std::optional<QString> Name() const { return m_name; }

    QLineEdit* txtValue;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void cmdOk_Click();
    void cmdCancel_Click();

private:
    std::optional<QString> m_name;
};
