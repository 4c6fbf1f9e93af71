// A second copy of the program for the INI tests: writes `count` keys named
// <prefix><n> into [section] of `file`, one WriteINI each, and exits with 1 if any
// write failed.
#include "platform/files/Ini.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: ini_writer FILE SECTION PREFIX COUNT\n");
        return 2;
    }
    const int count = args[4].toInt();
    bool ok = true;
    for (int n = 0; n < count; ++n) {
        rt::ErrorInfo error;
        if (!WriteINI(args[2], args[3] + QString::number(n), QString::number(n), args[1], &error)) {
            std::fprintf(stderr, "key %d: %s\n", n, qPrintable(error.description));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
