#include "Cipher.h"
#include "DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

// One SQLite in the process, and the one that encrypts: an ordinary SQLite build would read every
// encrypted file as "not a database".
static_assert(SQLITE_VERSION_NUMBER >= 3046000, "Tallyroll is built with SQLCipher 4.6 (SQLite 3.46)");

namespace engine::cipher {

namespace {
// What SQLCipher 4 derives a key from a passphrase with.
constexpr int kRounds = 256000;
constexpr char kSqliteHeader[] = "SQLite format 3";  // and its terminating zero: 16 bytes

QMutex& guard() {
    static QMutex mutex;
    return mutex;
}
QHash<QByteArray, QByteArray>& derived() {
    static QHash<QByteArray, QByteArray> keys;  // by salt and password
    return keys;
}
QHash<QByteArray, Key>& known() {
    static QHash<QByteArray, Key> keys;  // by salt
    return keys;
}
}  // namespace

QByteArray Key::literal() const { return "x'" + key.toHex() + salt.toHex() + "'"; }

bool LooksEncrypted(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kPageSize) return false;
    const QByteArray start = file.read(sizeof kSqliteHeader);
    // A random salt of zeros only does not happen: such a file is a plain one whose start was wiped.
    return start != QByteArray(kSqliteHeader, sizeof kSqliteHeader) && start != QByteArray(kSaltSize, '\0');
}

QByteArray SaltOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray salt = file.read(kSaltSize);
    return salt.size() == kSaltSize ? salt : QByteArray();
}

Key Derive(const QString& password, const QByteArray& salt) {
    const QByteArray secret = password.toUtf8();
    const QByteArray id = salt + '\0' + secret;
    {
        QMutexLocker lock(&guard());
        if (const auto it = derived().constFind(id); it != derived().constEnd()) return {*it, salt};
    }
    QByteArray key(kKeySize, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), kRounds, EVP_sha512(), kKeySize, reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw DbError(ErrGeneral, QCoreApplication::translate("Engine", "The key could not be derived from the password."));
    QMutexLocker lock(&guard());
    derived().insert(id, key);
    return {key, salt};
}

Key NewKey(const QString& password) {
    QByteArray salt(kSaltSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltSize) != 1)
        throw DbError(ErrGeneral, QCoreApplication::translate("Engine", "No random salt could be made for the key."));
    return Derive(password, salt);
}

void Remember(const Key& key) {
    if (key.isNull()) return;
    QMutexLocker lock(&guard());
    known().insert(key.salt, key);
}

Key Known(const QByteArray& salt) {
    QMutexLocker lock(&guard());
    return known().value(salt);
}

void Forget(const QByteArray& salt) {
    if (salt.isEmpty()) return;
    QMutexLocker lock(&guard());
    known().remove(salt);
    derived().removeIf([&](const auto& entry) { return entry.key().startsWith(salt + '\0'); });
}

}  // namespace engine::cipher
