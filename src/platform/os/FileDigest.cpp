/*
 * Feeds the open file to the hash as a device; a read error on the way yields no digest.
 */
#include "platform/os/FileDigest.h"

#include <QCryptographicHash>
#include <QFile>

QString FileDigest(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}
