#pragma once

#include <QString>

namespace rt {

// The product's own name: the caption of the main window and the title of every
// message box that has none of its own.
inline const QString& AppTitle() {
    static const QString title = QStringLiteral("Veltora Orvil");
    return title;
}

inline int AppMajor() {
    return VELTORA_VERSION_MAJOR;
}
inline int AppMinor() {
    return VELTORA_VERSION_MINOR;
}
inline int AppRevision() {
    return VELTORA_VERSION_PATCH;
}

// "major.minor.revision"
inline QString AppVersion() {
    return QStringLiteral("%1.%2.%3").arg(AppMajor()).arg(AppMinor()).arg(AppRevision());
}

} // namespace rt
