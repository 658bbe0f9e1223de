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
    // again only when it is another folder. Either way the folder is kept as
    // an absolute path, so that the picture is found again from any folder
    // the next start is made in.
    void UpdatePictureList(const QString& fileName);

    // The name of the picture a step away from the last one stepped to (or
    // the current one) in the list (+1 the next, -1 the previous), going
    // round at either end; empty when neither is in the list. The step is
    // taken whether or not that picture then opens, so that the next one
    // goes on past a picture that fails to load or has gone since the
    // folder was listed.
    QString Step(int step);

    // Called after every listing, with whether there are pictures to step to.
    std::function<void(bool several)> OnListed;

private:
    void AddPictureFiles(const QString& extension);
    void RebuildPictureList();
    void KeepFolderAbsolute();

    TIniSettings& FSettings;
    QStringList FPictureList;
    QString FSteppedTo; // the name last stepped to; empty once another picture opens
};
