#include "platform/ui/Resize.h"

#include "platform/ui/LineControl.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UserControl.h"

#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A control parked off the window to hide it sits at a negative left; it is kept
// this far to the right of its place so that scaling moves it like the others.
constexpr int kParkOffset = 75000;
// A window whose top is this far down is parked off screen.
constexpr int kParkedTop = 30000;

QString formName(const QWidget* form) {
    return form->objectName().isEmpty() ? QString::fromLatin1(form->metaObject()->className())
                                        : form->objectName();
}

int controlIndex(const QWidget* control) {
    const QVariant index = control->property("Index");
    bool ok = false;
    const int value = index.toInt(&ok);
    return index.isValid() && ok ? value : -1;
}

bool isControl(const QWidget* w) {
    return !w->isWindow() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

void collect(QWidget* parent, QList<QWidget*>& out) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        if (isControl(w))
            out.append(w);
        if (!IsUserControl(w))
            collect(w, out);
    }
}

QList<QWidget*> controlsOf(QWidget* form) {
    QList<QWidget*> out;
    collect(form, out);
    return out;
}

QMdiSubWindow* subWindowOf(const QWidget* form) {
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

QWidget* outerWidget(QWidget* form) {
    if (QMdiSubWindow* sub = subWindowOf(form))
        return sub;
    return form;
}

QRect outerRect(QWidget* form) {
    QWidget* outer = outerWidget(form);
    return PixelsToTwips(outer->isWindow() ? outer->frameGeometry() : outer->geometry());
}

// Sets the outer size and brings the inner size along at once, so that it can be
// read back before the window's own layout has run.
void setOuterSize(QWidget* form, const QSize& twips) {
    QWidget* outer = outerWidget(form);
    const QSize pixels = TwipsToPixels(twips);
    if (outer == form) {
        const QSize frame = form->isWindow() ? form->frameGeometry().size() - form->size() : QSize();
        form->resize(pixels - frame);
        return;
    }
    const QSize frame = outer->size() - form->size();
    outer->resize(pixels);
    form->resize(pixels - frame);
}

int normalisedLeft(int left) {
    return left < 0 ? left + kParkOffset : left;
}

int scaledLeft(int stored, int widthPercent, bool parked) {
    const int left = int(qint64(stored) * widthPercent / 100);
    return parked ? left - kParkOffset : left;
}

// Integer division of a fractional product: the product is rounded to a whole
// number first (half to even), then divided with the fraction dropped.
int scaledByHeight(int stored, double heightPercent) {
    return int(qint64(std::nearbyint(stored * heightPercent)) / 100);
}

// The area the controls take, with the margins the window needs around them.
QSize controlExtent(const QList<QWidget*>& controls) {
    int width = 0;
    int height = 0;
    for (const QWidget* c : controls) {
        if (const auto* line = qobject_cast<const LineControl*>(c)) {
            height = std::max({height, line->Y1() + 500, line->Y2() + 500});
            width = std::max({width, line->X1() + 200, line->X2() + 200});
        } else {
            const QRect r = PixelsToTwips(c->geometry());
            height = std::max(height, r.y() + r.height() + 500);
            width = std::max(width, r.x() + r.width() + 200);
        }
    }
    return {width, height};
}

// Clears the busy flag on every way out.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~BusyScope() { m_flag = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

void ResizeEngine::ResizeForm(QWidget* form) {
    if (!form || m_busy)
        return;
    BusyScope busy(m_busy);
    if (outerRect(form).top() >= kParkedTop)
        return;
    const bool visible = form->isVisible();
    const bool child = subWindowOf(form) != nullptr;
    const bool recordedBefore = FindForm(form) >= 0;
    const QList<QWidget*> controls = controlsOf(form);

    // A child window is recorded at the size its controls take, so that it grows
    // them to fill the window when it is given back its own size below.
    QSize ownSize;
    if (child && !recordedBefore) {
        ownSize = outerRect(form).size();
        setOuterSize(form, controlExtent(controls));
    }
    for (QWidget* c : controls)
        PlaceControl(c, form);
    if (!child) {
        if (form->isVisible() != visible)
            form->setVisible(visible);
        return;
    }
    if (recordedBefore)
        return;
    setOuterSize(form, ownSize);
    for (QWidget* c : controls)
        PlaceControl(c, form);
}

void ResizeEngine::PlaceControl(QWidget* control, QWidget* form) {
    const int w = WidthPercent(form);
    const double h = HeightPercent(form);
    const int i = FindControl(control, formName(form));
    if (i < 0)
        return; // a control added after its window was recorded stays where it is
    const ControlLayoutRec& rec = m_controls[size_t(i)];
    if (auto* line = qobject_cast<LineControl*>(control)) {
        line->SetPoints(scaledLeft(rec.left, w, line->X1() < 0), scaledByHeight(rec.top, h),
                        scaledLeft(rec.width, w, line->X2() < 0), scaledByHeight(rec.height, h));
        return;
    }
    const QRect now = PixelsToTwips(control->geometry());
    const QRect place(scaledLeft(rec.left, w, now.x() < 0), scaledByHeight(rec.top, h),
                      int(qint64(rec.width) * w / 100), scaledByHeight(rec.height, h));
    control->setGeometry(TwipsToPixels(place));
}

int ResizeEngine::RegisterForm(QWidget* form) {
    const QRect outer = outerRect(form);
    const QSize inner = PixelsToTwips(form->size());
    FormLayoutRec rec;
    rec.name = formName(form);
    rec.top = outer.y();
    rec.left = outer.x();
    rec.height = outer.height();
    rec.width = outer.width();
    rec.scaleHeight = inner.height();
    rec.scaleWidth = inner.width();
    m_forms.push_back(rec);
    const int index = int(m_forms.size()) - 1;
    for (QWidget* c : controlsOf(form))
        if (FindControl(c, rec.name) < 0)
            RegisterControl(c, rec.name);
    return index;
}

int ResizeEngine::RegisterControl(QWidget* control, const QString& formName) {
    ControlLayoutRec rec;
    rec.name = control->objectName();
    rec.index = controlIndex(control);
    rec.formName = formName;
    if (const auto* line = qobject_cast<const LineControl*>(control)) {
        rec.top = line->Y1();
        rec.left = normalisedLeft(line->X1());
        rec.height = line->Y2();
        rec.width = normalisedLeft(line->X2());
    } else {
        const QRect r = PixelsToTwips(control->geometry());
        rec.top = r.y();
        rec.left = normalisedLeft(r.x());
        rec.height = r.height();
        rec.width = r.width();
    }
    m_controls.push_back(rec);
    return int(m_controls.size()) - 1;
}

int ResizeEngine::FindForm(QWidget* form) const {
    const QString name = formName(form);
    for (size_t i = 0; i < m_forms.size(); ++i)
        if (m_forms[i].name == name)
            return int(i);
    return -1;
}

int ResizeEngine::FindControl(QWidget* control, const QString& formName) const {
    const QString name = control->objectName();
    const int index = controlIndex(control);
    for (size_t i = 0; i < m_controls.size(); ++i) {
        const ControlLayoutRec& rec = m_controls[i];
        if (rec.formName == formName && rec.name == name && rec.index == index)
            return int(i);
    }
    return -1;
}

int ResizeEngine::WidthPercent(QWidget* form) {
    const int recorded = recordOf(form).scaleWidth;
    // A window recorded with no inner width has nothing to scale against.
    if (recorded <= 0)
        return 100;
    return int(std::lround(PixelsToTwips(form->width()) * 100.0 / recorded));
}

double ResizeEngine::HeightPercent(QWidget* form) {
    const int recorded = recordOf(form).scaleHeight;
    if (recorded <= 0)
        return 100.0;
    return PixelsToTwips(form->height()) * 100.0 / recorded;
}

const FormLayoutRec& ResizeEngine::recordOf(QWidget* form) {
    const int i = FindForm(form);
    return m_forms[size_t(i >= 0 ? i : RegisterForm(form))];
}

void ResizeEngine::SaveFormPlacement(QWidget* form) {
    const int i = FindForm(form);
    if (i < 0)
        return;
    const QRect outer = outerRect(form);
    FormLayoutRec& rec = m_forms[size_t(i)];
    rec.top = outer.y();
    rec.left = outer.x();
    rec.height = outer.height();
    rec.width = outer.width();
}

void ResizeEngine::RestoreFormPlacement(QWidget* form) {
    const int i = FindForm(form);
    if (i < 0)
        return;
    const FormLayoutRec& rec = m_forms[size_t(i)];
    QWidget* outer = outerWidget(form);
    if (rec.top < 0) {
        outer->setWindowState(Qt::WindowMaximized);
    } else if (rec.top >= kParkedTop) {
        outer->setWindowState(Qt::WindowMinimized);
    } else {
        outer->setWindowState(Qt::WindowNoState);
        outer->move(TwipsToPixels(QPoint(rec.left, rec.top)));
        setOuterSize(form, QSize(rec.width, rec.height));
    }
}

ResizeEngine& LayoutEngine() {
    static ResizeEngine engine;
    return engine;
}

} // namespace ui
