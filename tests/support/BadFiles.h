#pragma once

#include <QList>
#include <QString>

// Files a teacher may pick by mistake, or that a full disk, another program or a careless hand
// spoilt, each made from a good data file by a line or two of SQL or by cutting its bytes.
namespace badfiles {

struct BadFile {
    QString name;     // in the folder given to Make
    QString message;  // what File > Open tells the teacher
};

// Writes every bad file into folder and returns them with their messages. A file that needs
// what the machine cannot give (a file root cannot write to) is left out.
QList<BadFile> Make(const QString& folder);

// Lets go of whatever Make set that a temporary folder's removal would trip over.
void Release(const QString& folder);

}  // namespace badfiles
