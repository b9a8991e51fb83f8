#pragma once

#include <QByteArray>
#include <QString>

// Encrypted data files: every page of the file is encrypted (AES-256) and authenticated (an
// HMAC-SHA512 per page) by SQLCipher, with a key derived from the teacher's password and a random
// salt kept in the file's first 16 bytes. The key is derived exactly as SQLCipher derives it from a
// passphrase (PBKDF2-HMAC-SHA512, 256,000 rounds), so that SQLCipher's own tools open the file
// with its password; the program derives it once per run and hands SQLCipher the derived key, so
// that each further connection (a report, a backup, a restore) costs nothing to open.
namespace engine::cipher {

inline constexpr int kSaltSize = 16;
inline constexpr int kKeySize = 32;
inline constexpr int kPageSize = 4096;

// The key of one file: the derived key and the salt it was derived with. A null key means a plain
// file.
struct Key {
    QByteArray key;
    QByteArray salt;

    bool isNull() const { return key.isEmpty(); }
    // The key as SQLCipher takes it without deriving it again: "x'<key><salt>'" in hexadecimal.
    QByteArray literal() const;
};

// Whether a file is an encrypted data file, told from its first bytes without reading it as a
// database: no SQLite header, and at least one page long. A plain database (or an empty file) is
// not; nor is a short file of anything else, nor one that starts with zeros (a wiped header).
bool LooksEncrypted(const QString& path);

// The salt at the start of an encrypted file; empty when it cannot be read.
QByteArray SaltOf(const QString& path);

// The key a password gives with a salt. Derived once for each password and salt while their file
// is open: asked again, it is remembered.
Key Derive(const QString& password, const QByteArray& salt);

// A key for a file about to be encrypted: a new random salt.
Key NewKey(const QString& password);

// Keys that opened a file in this run, by salt: a file written as a copy of an encrypted file (a
// backup, a report's snapshot) has the same salt and is opened with the same key without asking.
void Remember(const Key& key);
Key Known(const QByteArray& salt);
// Forgets the keys of a salt: a grade book closed is opened again only with its password.
void Forget(const QByteArray& salt);

}  // namespace engine::cipher
