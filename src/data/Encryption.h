#pragma once

#include "platform/engine/Engine.h"

#include <QString>

// Turning a data file encrypted, or plain again: the whole file is written anew beside itself,
// checked, flushed to the disk, and only then renamed over it, so that whatever happens (a full
// disk, a power cut, the program killed) the file's name holds one whole file, the old or the new.
namespace encryption {

// What the new file is called beside the data file until it takes the file's place.
QString PartPath(const QString& dataFile);

// Writes everything the open file holds to a new file beside it, encrypted with `key` or plain when
// the key is null, and checks that the new file opens with that key and holds every row the open
// one holds. Returns the new file's path. DbError when it cannot be (nothing is then left beside
// the file, and the file is as it was).
QString WriteBeside(const engine::Database& db, const engine::cipher::Key& key);

// Puts the new file in the data file's place: the data file must be closed. DbError when it cannot
// be (the data file is then as it was, and the new file gone).
void PutInPlace(const QString& part, const QString& dataFile);

// Encrypts the plain ones among a file's backups with the file's key, each in its own place, so
// that a lost computer or stick holds no readable copy of an encrypted grade book. Returns the
// copies that could not be encrypted.
QStringList EncryptCopies(const QStringList& copies, const engine::cipher::Key& key);

}  // namespace encryption
