/*
 * Holds pictures and keys in two parallel lists, numbered from 1 by adding 1 to the list index.
 */
#include "platform/ui/ImageList.h"

#include "platform/ui/ControlTag.h"

namespace ui {

ImageList::ImageList(QObject* parent) : QObject(parent) {}

bool ImageList::SetImageSize(const QSize& size) {
    if (!m_pictures.isEmpty() || size.isEmpty())
        return false;
    m_size = size;
    return true;
}

int ImageList::Add(const QPixmap& picture, const QString& key) {
    // Empty keys may repeat, as IndexOf gives 0 for them; a key already used, in any case, refuses
    // the picture.
    if (picture.isNull() || (!key.isEmpty() && IndexOf(key) != 0))
        return 0;
    // On an empty list with no size set, a 16x16 picture fixes the size and returns 1; a 32x32 one
    // added next is scaled to 16x16, ignoring its aspect, and returns 2.
    if (m_size.isEmpty())
        m_size = picture.size();
    m_pictures.append(picture.size() == m_size
                          ? picture
                          : picture.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_keys.append(key);
    return int(m_pictures.size());
}

void ImageList::Clear() {
    // The size stays as it was, and with the list empty SetImageSize may change it again.
    m_pictures.clear();
    m_keys.clear();
}

QPixmap ImageList::Picture(int index) const {
    if (index < 1 || index > m_pictures.size())
        return QPixmap();
    return m_pictures.at(index - 1);
}

QPixmap ImageList::Picture(const QString& key) const {
    return Picture(IndexOf(key));
}

QString ImageList::Key(int index) const {
    if (index < 1 || index > m_keys.size())
        return QString();
    return m_keys.at(index - 1);
}

int ImageList::IndexOf(const QString& key) const {
    if (key.isEmpty())
        return 0;
    for (int i = 0; i < m_keys.size(); ++i)
        if (m_keys.at(i).compare(key, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QString ImageList::Tag() const {
    return ui::Tag(this);
}

void ImageList::SetTag(const QString& tag) {
    ui::SetTag(this, tag);
}

} // namespace ui
