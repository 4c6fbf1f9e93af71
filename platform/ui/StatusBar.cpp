/*
 * Builds a status bar of label panels, numbered from 1 in the order they are added. Each panel is
 * a PanelLabel that asks for its twips width in pixels but accepts a width of zero, so the layout
 * can squeeze it. Non-spring panels are capped at that width, and spring panels get stretch 1 to
 * take the spare room. One one-second timer, started once a date or time panel exists, rewrites
 * every such panel in the locale's short format.
 */
#include "platform/ui/StatusBar.h"

#include "platform/ui/Twips.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

namespace ui {

namespace {

// A panel asks for its designed width but may be squeezed, so the panels never make the
// window wider than the screen (the last panels are cut instead).
class PanelLabel final : public QLabel {
public:
    PanelLabel(int width, QWidget* parent) : QLabel(parent), m_width(width) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override { return {m_width, QLabel::sizeHint().height()}; }
    // A minimum width of zero lets the layout shrink panels rather than widen the window.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

private:
    int m_width;
};

} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &StatusBar::refreshClock);
}

void StatusBar::AddPanel(PanelStyle style, const QString& text, int widthTwips, bool spring) {
    const int width = TwipsToPixels(widthTwips);
    auto* label = new PanelLabel(width, this);
    // Names run Panel1, Panel2 and so on, matching the 1-based index used by Panel.
    label->setObjectName(QStringLiteral("Panel%1").arg(m_panels.size() + 1));
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    if (!spring)
        label->setMaximumWidth(width);
    switch (style) {
    case sbrIns:
        label->setText(QStringLiteral("INS"));
        break;
    case sbrNum:
        label->setText(QStringLiteral("NUM"));
        break;
    case sbrCaps:
        label->setText(QStringLiteral("CAPS"));
        break;
    case sbrScrl:
        label->setText(QStringLiteral("SCRL"));
        break;
    default:
        label->setText(text);
        break;
    }
    // Relies on the enum order, in which every style from sbrIns onward is a key-state panel with
    // a centred caption.
    if (style >= sbrIns)
        label->setAlignment(Qt::AlignCenter);
    addWidget(label, spring ? 1 : 0);
    m_panels.append({style, label});
    if (style == sbrDate || style == sbrTime) {
        // Fills the panel at once instead of leaving it blank until the first tick. Calling start
        // again on a running timer restarts it.
        refreshClock();
        m_clock.start();
    }
}

QLabel* StatusBar::Panel(int index) const {
    // Indexes are 1-based. Anything outside 1..count gives null.
    return index >= 1 && index <= m_panels.size() ? m_panels[index - 1].label : nullptr;
}

QString StatusBar::PanelText(int index) const {
    const QLabel* label = Panel(index);
    return label ? label->text() : QString();
}

void StatusBar::SetPanelText(int index, const QString& text) {
    if (QLabel* label = Panel(index))
        label->setText(text);
}

void StatusBar::refreshClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    for (const auto& p : std::as_const(m_panels)) {
        if (p.style == sbrDate)
            p.label->setText(locale.toString(now.date(), QLocale::ShortFormat));
        else if (p.style == sbrTime)
            p.label->setText(locale.toString(now.time(), QLocale::ShortFormat));
    }
}

} // namespace ui
