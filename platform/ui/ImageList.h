#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ui {

// A numbered set of pictures of one size, shared by list views and buttons.
// Pictures are numbered from 1 and may carry a unique key; picture 0 or a number
// out of range is "no picture" (a null pixmap), never an error.
class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject* parent = nullptr);

    // The size every picture is shown at. Until it is set, the first picture added
    // decides it; pictures of another size are scaled to it.
    QSize ImageSize() const { return m_size; }
    int ImageWidth() const { return m_size.width(); }
    int ImageHeight() const { return m_size.height(); }
    // Only while the list is empty, as a list cannot hold pictures of two sizes.
    bool SetImageSize(const QSize& size);

    // Adds a picture at the end and returns its number, or 0 when the key is
    // already used (keys compare without regard to case) or the picture is null.
    int Add(const QPixmap& picture, const QString& key = QString());
    int Count() const { return int(m_pictures.size()); }
    void Clear();

    QPixmap Picture(int index) const;
    QPixmap Picture(const QString& key) const;
    QString Key(int index) const;
    // The number of the picture with this key, 0 when there is none.
    int IndexOf(const QString& key) const;

    QString Tag() const;
    void SetTag(const QString& tag);

private:
    QSize m_size;
    QVector<QPixmap> m_pictures;
    QStringList m_keys;
};

} // namespace ui
