// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwordverifier.h"

#include "datalog.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

namespace data
{

namespace
{

// Derives a 32-byte key with PBKDF2-HMAC-SHA256 from the password's UTF-8 bytes. An empty array
// means OpenSSL failed, and matches() treats it as no match.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(32, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                                     reinterpret_cast<const unsigned char *>(salt.constData()),
                                     int(salt.size()), iterations, EVP_sha256(), int(key.size()),
                                     reinterpret_cast<unsigned char *>(key.data()));
    if (ok != 1) {
        qCWarning(lcData) << "PBKDF2 derivation failed in OpenSSL";
        return {};
    }
    return key;
}

// Compares without an early exit, so timing does not tell how much of a guess was right.
bool equalConstantTime(const QByteArray &a, const QByteArray &b)
{
    // A length mismatch returns at once. Timing can show only the length, and a complete digest
    // always has 32 bytes.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

PasswordVerifier PasswordVerifier::create(const QString &password)
{
    PasswordVerifier v;
    v.salt.resize(16);
    // Fills the 16 salt bytes as four 32-bit words taken from the operating system's random
    // source.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(v.salt.data()), 4);
    v.iterations = VerifierIterations;
    v.digest = derive(password, v.salt, v.iterations);
    return v;
}

bool PasswordVerifier::isComplete() const
{
    // The cap of ten times the default bounds how long matches() can run on a count read from a
    // file: 100000 passes, 100001 is refused.
    return !salt.isEmpty() && iterations > 0 && iterations <= 10 * VerifierIterations &&
           digest.size() == 32;
}

bool PasswordVerifier::matches(const QString &password) const
{
    if (!isComplete())
        return false;
    const QByteArray derived = derive(password, salt, iterations);
    return !derived.isEmpty() && equalConstantTime(derived, digest);
}

} // namespace data
