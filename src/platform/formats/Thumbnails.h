#pragma once

#include "platform/widgets/ThumbnailLoader.h"

#include <QImage>
#include <QString>

// Thumbnails of picture files: small, upright pictures no larger than
// ThumbnailSide on either side, kept in the player's cache folder for the
// next time. Every function here may run in any thread.

constexpr int ThumbnailSide = 160;

// Decodes a picture file into its thumbnail, as the game would show it
// (upright as a camera's orientation tag says), without decoding more than
// needed: a JPEG is decoded at an eighth, a quarter or half of its size where
// that is still larger than the thumbnail. The extension decides the format,
// as for the game. A null image when the file cannot be read as a picture.
QImage DecodeThumbnail(const QString& fileName);

// The thumbnail of a file, from the cache where it holds one made from the
// file as it is now (same size and time of change), else decoded and kept
// there. A cached file that cannot be read is made again and replaced.
// withDigest adds the file's digest, which the cache keeps beside the
// thumbnail.
TThumbnail MakeThumbnail(const QString& fileName, bool withDigest);

// Where thumbnails are kept: "tessivo2/thumbnails" in $XDG_CACHE_HOME, else
// in ~/.cache. Tests put it elsewhere; an empty folder keeps nothing.
QString ThumbnailCacheFolder();
void SetThumbnailCacheFolderForTesting(const QString& folder);

// The cache file of a picture file: a hash of its absolute path.
QString ThumbnailCacheFile(const QString& fileName);
