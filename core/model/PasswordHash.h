#pragma once

#include <QByteArray>
#include <QString>

// User passwords are kept only as salted Argon2id hashes (libsodium crypto_pwhash_str):
// a self-describing text with its own salt and cost, so two equal passwords never store
// alike and a stored value gives the password back to no one. Passwords compare exactly,
// letter case included.

// The stored form of `password`; empty when the hash could not be made (out of memory).
QByteArray HashPassword(const QString& password);

// True when `password` is the one `stored` was made from. A damaged or empty stored value
// matches nothing.
bool VerifyPassword(const QByteArray& stored, const QString& password);

// The cost of new hashes. Interactive (libsodium's interactive limits) unless a test
// lowers it to the minimum to run quickly; a stored hash carries its own cost, so both
// verify alike.
enum class PasswordHashCost { Interactive, Minimum };
void SetPasswordHashCost(PasswordHashCost cost);
