#pragma once

#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QToolBar>

class QAction;

namespace ui {

// A toolbar of keyed buttons, numbered from 1 with separators counted, as the program's
// windows address them. Each button has a key (what a click passes on), a caption, a
// picture given by its number in the toolbar's image list, a tool tip and a visible
// flag; caption and picture may change while the key stays.
class KeyedToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit KeyedToolBar(QWidget* parent = nullptr);

    // The image list: pictures by number. A number without a picture shows none.
    void SetImages(const QMap<int, QIcon>& images);

    QAction* AddButton(const QString& key, const QString& caption, int image, const QString& toolTip);
    void AddSeparator();

    int ButtonCount() const { return int(m_buttons.size()); }
    // nullptr when the index is out of range.
    QAction* Button(int index) const;
    QString Key(int index) const;
    int Image(int index) const;
    void SetImage(int index, int image);

Q_SIGNALS:
    void ButtonClick(const QString& key);

private:
    QList<QAction*> m_buttons;
    QMap<int, QIcon> m_images;
};

} // namespace ui
