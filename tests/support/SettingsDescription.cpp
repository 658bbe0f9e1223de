/*
 * Fills the numbered places of one format string from the lowest up, so the arg calls must follow
 * the order of the places.
 */
#include "SettingsDescription.h"

QString DescribeSettings(const TIniSettings& s)
{
    return QStringLiteral("path '%1' file '%2' zoom %3 grid %4x%5 flags %6%7%8%9 border %10 pos %11,%12")
        .arg(s.PicturePath, s.PictureFile)
        .arg(s.Zoom)
        .arg(s.XGrid)
        .arg(s.YGrid)
        .arg(s.ShowGrid)
        .arg(s.ShowNumbers)
        .arg(s.ShowTime)
        .arg(s.ShowMoves)
        .arg(s.BorderSize)
        .arg(s.XPos)
        .arg(s.YPos);
}
