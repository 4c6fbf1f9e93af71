/*
 * Asks Retry or Cancel with a critical icon; only Retry returns true.
 */
#include "core/data/DataPrompts.h"

#include "platform/ui/Prompts.h"

bool AskRetryOpen(const QString& errorText) {
    return MsgBox(errorText, vb::vbCritical | vb::vbRetryCancel) == vb::vbRetry;
}
