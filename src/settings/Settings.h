#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QtGlobal>

// Everything the program remembers between runs. The program owns one record
// and hands it to those who read or change it; nothing bounds the values of
// its fields, so readers must take any value of a field's type.
struct TIniSettings {
    QString PicturePath; // folder of the current picture, ending in "/", or empty
    QString PictureFile; // its file name; a full path between loading and the split at start-up
    quint8 Zoom = 0; // index: 0 to 4 for 25, 50, 100, 200 and 400 %
    quint8 XGrid = 0; // tile columns
    quint8 YGrid = 0; // tile rows
    bool ShowGrid = false; // raised frame around each tile
    bool ShowNumbers = false; // each tile's number drawn on it
    bool ShowTime = false; // time played in the status overlay
    bool ShowMoves = false; // number of moves in the status overlay
    quint8 BorderSize = 0; // border around the board, in percent
    qint32 XPos = 0; // main window's left edge on the screen
    qint32 YPos = 0; // main window's top edge on the screen
    // Added options, each kept in the file only while on.
    bool Fit = false; // the board fitted to the screen instead of the zoom
    bool KeepGame = false; // an unfinished game kept when the program ends
    bool Animate = false; // slides glide instead of jumping
    bool Contrast = false; // large numbers, a gap edged to show, the status on a solid ground
    bool Distance = false; // the fewest moves still needed, in the status
};

// Resets every field except the picture to its default.
void SetDefaultSettings(TIniSettings& settings);

// Fills a record from the settings file, read once: defaults first, then
// whatever the file holds. Never fails; a missing file leaves the defaults
// and is not created. What an earlier run left half-written beside the
// player's files, killed in the middle of a write, is removed. The window's
// corner, when off this screen size (the screen may have shrunk since),
// comes back to its edge.
void LoadSettings(TIniSettings& settings, const QSize& screen);

// Writes every field to the settings file, in one replacement of the whole
// file. Throws Exception "Unable to write to <path>" when it cannot be
// written, and then leaves the file exactly as it was.
void SaveSettings(const TIniSettings& settings);

// The program's settings record as an object that says when a setting
// changes, for those who change the options the window shows: typed setters,
// one read at the start and one whole save. The record stays the program's,
// read by the others as it is.
class TSettings : public QObject {
    Q_OBJECT
public:
    explicit TSettings(TIniSettings& record, QObject* parent = nullptr) : QObject(parent), FRecord(record) {}

    const TIniSettings& Values() const { return FRecord; }

    // See LoadSettings and SaveSettings; a load changes every setting.
    void Load(const QSize& screen);
    void Save() const { SaveSettings(FRecord); }

    void SetZoom(quint8 zoom, bool fit);
    // The grid as stored, bounded or not: those who apply it bound it again.
    void SetGridSize(quint8 columns, quint8 rows);
    void SetShowGrid(bool show);
    void SetShowNumbers(bool show);
    void SetShowTime(bool show);
    void SetShowMoves(bool show);
    void SetBorderSize(quint8 border);
    // The current picture: its folder (ending in "/", or empty) and name.
    void SetPicture(const QString& folder, const QString& name);
    void SetKeepGame(bool keep);
    void SetAnimate(bool animate);
    void SetContrast(bool contrast);
    void SetDistance(bool distance);
    void SetPosition(qint32 x, qint32 y);

signals:
    void Changed();

private:
    template <typename T> void Set(T& field, T value);
    // Two fields that change together, said once.
    template <typename T, typename U> void Set(T& first, T firstValue, U& second, U secondValue);

    TIniSettings& FRecord;
};

// A yes/no value: false only when it starts with "n" or "N".
bool IniStrToBool(const QByteArray& value);
// "yes" for exactly 1 (true), "no" for anything else.
QByteArray BoolToIniStr(quint8 value);
