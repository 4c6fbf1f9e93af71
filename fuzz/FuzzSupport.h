#pragma once

// Shared by the libFuzzer targets: the Qt application they run under, inputs cut into
// fields, and a check that reports a broken property as a crash libFuzzer records.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Creates the application once: QGuiApplication for a target that lays out text
// (QTextDocument), on the offscreen platform. Qt gets its own argv: libFuzzer's options
// are not Qt's.
template <class App = QCoreApplication> void StartQt() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new App(argc, argv);
}

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input cut at NUL bytes into `count` fields; missing fields are empty, and the
// last one keeps any further NULs.
inline QList<QByteArray> Fields(const uint8_t* data, size_t size, int count) {
    QList<QByteArray> fields;
    QByteArray rest = Bytes(data, size);
    for (int i = 0; i + 1 < count; ++i) {
        const qsizetype nul = rest.indexOf('\0');
        if (nul < 0) {
            fields.append(rest);
            rest.clear();
        } else {
            fields.append(rest.left(nul));
            rest = rest.mid(nul + 1);
        }
    }
    fields.append(rest);
    return fields;
}

// A broken property: print what broke and abort, so that libFuzzer keeps the input.
// Control characters in the detail are shown as \xNN, so that none cuts the message.
[[noreturn]] inline void Fail(const char* what, const QString& detail) {
    QString shown;
    for (QChar c : detail) {
        const bool control = c.unicode() < 0x20 && c != u'\n';
        shown += control ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0')) : QString(c);
    }
    std::fprintf(stderr, "PROPERTY FAILED: %s\n%s\n", what, shown.toUtf8().constData());
    std::abort();
}

inline void Check(bool ok, const char* what, const QString& detail = QString()) {
    if (!ok)
        Fail(what, detail);
}

} // namespace fuzz
