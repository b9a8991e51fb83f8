#pragma once

#include <QString>
#include <array>

// The four data files opened last, most recent first, kept in the settings as File1 to File4.
namespace recent {

using Files = std::array<QString, 4>;

// Puts a file first; the same file named another way is not kept twice, and the oldest falls off.
void Remember(Files& files, const QString& path);

// Takes a file off the list; those after it move up.
void Forget(Files& files, const QString& path);

// What a menu shows for the entry at index (0 to 3): its number as the mnemonic, the file's name,
// and its folder.
QString MenuText(int index, const QString& path);

}  // namespace recent
