/*
 * Returns a default-constructed verdict for every status key and user, admin or not.
 */
#include "jobs/model/StatusStore.h"

DeleteVerdict StatusStore::CheckDelete(int, bool) {
    return {};
}
