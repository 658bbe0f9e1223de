#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct TIniSettings;

// The current picture (its folder and name, kept in the settings) and the
// pictures of its folder, for stepping to the previous or next one.
class TPictureBrowser {
public:
    explicit TPictureBrowser(TIniSettings& settings) : FSettings(settings) {}

    // The picture files of the current folder, in the user's sort order.
    const QStringList& List() const { return FPictureList; }
    void Clear() { FPictureList.clear(); }

    // Splits a path after its last "/": the folder keeps the "/".
    static void SplitPath(QString& folder, QString& fileName);

    // With no name: the stored picture's path is split into folder and name,
    // and its folder listed (its first picture chosen when none is stored).
    // With a name: it becomes the current picture, and its folder is listed
    // again only when it is another folder.
    void UpdatePictureList(const QString& fileName);

    // The name of the picture a step away from the current one in the list
    // (+1 the next, -1 the previous), going round at either end; empty when
    // the current picture is not in the list.
    QString Neighbour(int step) const;

    // Called after every listing, with whether there are pictures to step to.
    std::function<void(bool several)> OnListed;

private:
    void AddPictureFiles(const QString& extension);
    void RebuildPictureList();

    TIniSettings& FSettings;
    QStringList FPictureList;
};
