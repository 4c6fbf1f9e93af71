/*
 * Refuses any question while a connection of the program holds a write transaction, and reports
 * each refusal. The report goes to an installed log, or to a warning on stderr when none is set,
 * and also to an optional watch; both are held in function-local statics for the run.
 */
#include "platform/ui/RefusedQuestion.h"

#include "platform/db/OpenConnections.h"

#include <QtDebug>
#include <utility>

namespace ui {

namespace {

RefusedQuestionReport& logStore() {
    static RefusedQuestionReport log;
    return log;
}

RefusedQuestionReport& watchStore() {
    static RefusedQuestionReport watch;
    return watch;
}

} // namespace

void SetRefusedQuestionLog(RefusedQuestionReport log) {
    logStore() = std::move(log);
}

RefusedQuestionReport SetRefusedQuestionWatch(RefusedQuestionReport watch) {
    // The previous watch is handed back so that a test can restore it when done.
    return std::exchange(watchStore(), std::move(watch));
}

bool QuestionRefused(const QString& procedure, const QString& question) {
    if (!db::AnyWriteTransaction())
        return false;
    // An installed log takes the place of the warning; the watch is told in addition, not instead.
    if (logStore())
        logStore()(procedure, question);
    else
        qWarning().noquote() << procedure << "refused, a write transaction is open:" << question;
    if (watchStore())
        watchStore()(procedure, question);
    return true;
}

} // namespace ui
