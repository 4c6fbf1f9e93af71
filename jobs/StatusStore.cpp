/*
 * Returns a default DeleteVerdict for any status, whoever asks.
 */
#include "jobs/StatusStore.h"

DeleteVerdict StatusStore::CheckDelete(int, bool) {
    return {};
}
