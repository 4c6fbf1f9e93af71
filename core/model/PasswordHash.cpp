/*
 * Makes and checks password hashes with libsodium's crypto_pwhash_str. The library is started
 * once, on first use, and the limits for new hashes come from one cost setting for the whole
 * process, which SetPasswordHashCost changes. If the library cannot start, hashing returns an
 * empty value and verifying returns false.
 */
#include "core/model/PasswordHash.h"

#include <sodium.h>

#include <algorithm>

namespace {

bool sodiumReady() {
    // The function-local static runs sodium_init only on the first call, and every later call
    // reuses that result, including a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

PasswordHashCost& cost() {
    static PasswordHashCost value = PasswordHashCost::Interactive;
    return value;
}

} // namespace

void SetPasswordHashCost(PasswordHashCost value) {
    cost() = value;
}

QByteArray HashPassword(const QString& password) {
    if (!sodiumReady())
        return {};
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const bool minimum = cost() == PasswordHashCost::Minimum;
    const unsigned long long ops = minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()), ops, mem) != 0)
        return {};
    return QByteArray(out);
}

bool VerifyPassword(const QByteArray& stored, const QString& password) {
    // A stored value of STRBYTES bytes or more leaves no room for the terminator in the buffer, so
    // it is refused before the copy.
    if (!sodiumReady() || stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray utf8 = password.toUtf8();
    // libsodium reads a terminated text in a buffer of its full size.
    char text[crypto_pwhash_STRBYTES] = {};
    std::copy(stored.cbegin(), stored.cend(), text);
    return crypto_pwhash_str_verify(text, utf8.constData(), quint64(utf8.size())) == 0;
}
