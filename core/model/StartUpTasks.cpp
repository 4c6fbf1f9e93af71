/*
 * Tasks live in one process-wide map, made on first use and keyed by name, so adding a name again
 * replaces its task and runs follow key order.
 */
#include "core/model/StartUpTasks.h"

#include <QMap>

namespace {

QMap<QString, std::function<void()>>& tasks() {
    static QMap<QString, std::function<void()>> added;
    return added;
}

} // namespace

void AddStartUpTask(const QString& name, std::function<void()> task) {
    tasks().insert(name, std::move(task));
}

void RunStartUpTasks() {
    for (const auto& task : std::as_const(tasks()))
        if (task)
            task();
}
