#pragma once

#include <QString>

// Passwords are stored as Argon2id hashes (libsodium's self-describing "$argon2id$..." strings).
namespace PasswordHash {
// Throws std::runtime_error when libsodium cannot hash (out of memory).
QString hash(const QString& password);
// Exact comparison of the typed text with the stored hash: case and blanks count.
bool verify(const QString& password, const QString& storedHash);
} // namespace PasswordHash
