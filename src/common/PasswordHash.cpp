/*
 * Hashes passwords and checks typed ones against stored hashes through libsodium. Both paths ready
 * the library first and use the UTF-8 bytes of the text, so the same password gives the same
 * input. The salt and cost limits travel inside the hash string, so nothing else has to be stored.
 */
#include "common/PasswordHash.h"

#include <sodium.h>
#include <stdexcept>

namespace {
void ensureSodium() {
    // The static runs the initialisation once, even with several threads. sodium_init gives 1 when
    // the library is already set up, so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium cannot be initialised");
}
} // namespace

namespace PasswordHash {

QString hash(const QString& password) {
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Interactive limits: a login should take a fraction of a second.
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("password hashing failed");
    return QString::fromLatin1(out);
}

bool verify(const QString& password, const QString& storedHash) {
    ensureSodium();
    const QByteArray stored = storedHash.toLatin1();
    // A text that leaves no room for the terminator within crypto_pwhash_STRBYTES cannot be a hash
    // made here, so it is refused before the costly computation.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

} // namespace PasswordHash
