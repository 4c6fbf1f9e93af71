#pragma once

#include <QList>
#include <QStatusBar>
#include <QString>
#include <QTimer>

class QLabel;

namespace ui {

// A status bar of numbered panels (from 1) whose texts code can read and write. Date
// and time panels keep themselves current; the key-state panels show their captions as
// static text, since Linux has no portable way to ask for the key states.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum PanelStyle { sbrText, sbrDate, sbrTime, sbrIns, sbrNum, sbrCaps, sbrScrl };

    explicit StatusBar(QWidget* parent = nullptr);

    // A panel `widthTwips` wide; a spring panel takes the spare width as well. When the
    // window is narrower than all panels together, they are squeezed.
    void AddPanel(PanelStyle style, const QString& text, int widthTwips, bool spring = false);

    int PanelCount() const { return int(m_panels.size()); }
    // "" for a panel that does not exist.
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    QLabel* Panel(int index) const;

private:
    void refreshClock();

    struct PanelEntry {
        PanelStyle style;
        QLabel* label;
    };
    QList<PanelEntry> m_panels;
    QTimer m_clock;
};

} // namespace ui
