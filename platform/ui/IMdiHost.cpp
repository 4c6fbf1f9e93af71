/*
 * Holds one host pointer, nullptr until SetMdiHost stores one; it does not own the host.
 */
#include "platform/ui/IMdiHost.h"

namespace ui {

namespace {
IMdiHost*& hostStore() {
    static IMdiHost* host = nullptr;
    return host;
}
} // namespace

IMdiHost* MdiHost() {
    return hostStore();
}

void SetMdiHost(IMdiHost* host) {
    hostStore() = host;
}

} // namespace ui
