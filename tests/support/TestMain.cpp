// The main of every test executable: headless by default, one QApplication.
#include "platform/ui/DesktopKeys.h"
#include "platform/ui/RefusedQuestion.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

// True while a thread of Qt's global pool still runs, ending or not.
bool PoolThreadRuns() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)")
            return true;
    }
    return false;
}

// Qt scales and converts large images on its global thread pool, whose threads wait 30 seconds
// for more work and are otherwise ended only by the exit. Its threads are detached: a wait for
// one returns while the thread is still ending, and the sanitizer build's leak check at exit,
// which stops and reads every thread, fails ("Tracer caught signal 11") on one caught ending.
// So the pool is emptied here and the program goes on only once the system has seen its
// threads go.
void EndPoolThreads() {
    QThreadPool::globalInstance()->waitForDone();
    const QDeadlineTimer enough(10000);
    while (PoolThreadRuns() && !enough.hasExpired())
        QThread::yieldCurrentThread();
}

} // namespace

int main(int argc, char** argv) {
    // Test discovery runs the binaries outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As the program does: the keys of every window.
    ui::InstallDesktopKeys();
    // A question asked inside a write transaction fails the test that asks it, whatever its
    // fixture (the scripted prompts name it in their own way while they are in place).
    ui::SetRefusedQuestionWatch([](const QString& procedure, const QString& question) {
        ADD_FAILURE() << procedure.toStdString() << " inside a write transaction: " << question.toStdString();
    });
    const int result = RUN_ALL_TESTS();
    EndPoolThreads();
    return result;
}
