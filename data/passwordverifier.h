// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace data
{

// A salted PBKDF2-HMAC-SHA256 verifier of the database password; the password itself
// is never stored in a database file.
struct PasswordVerifier {
    QByteArray salt;
    int iterations = 0;
    QByteArray digest;

    static PasswordVerifier create(const QString &password);
    // All three parts are there and plausible.
    bool isComplete() const;
    bool matches(const QString &password) const;
};

// Cheap enough for every start-up (a few milliseconds), slow enough to make guessing costly.
constexpr int VerifierIterations = 10000;

} // namespace data
