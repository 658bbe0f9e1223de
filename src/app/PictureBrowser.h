#pragma once

#include "game/PicturePlace.h"

#include <QString>
#include <QStringList>
#include <functional>

// The pictures of the current picture's folder, for stepping to the
// previous or next one. The current picture itself is the play
// controller's; the browser follows it.
class TPictureBrowser {
public:
    // The picture files of the folder listed, in the user's sort order.
    const QStringList& List() const { return FPictureList; }
    void Clear() { FPictureList.clear(); }

    // The current picture as the start finds it in the path remembered (or
    // named): split into folder and name, its folder listed, and its first
    // picture chosen when the path names none. The folder comes back
    // absolute when there is a picture, so that it is found again from any
    // folder the next start is made in. (UpdatePictureList with no name.)
    TPicturePlace Start(const QString& path);

    // A picture of this folder has been opened: the folder is listed again
    // only when it is another folder, and stepping starts from the picture
    // opened.
    void UpdatePictureList(const QString& folder);

    // The name of the picture a step away from the last one stepped to (or
    // the current one) in the list (+1 the next, -1 the previous), going
    // round at either end; empty when neither is in the list. The step is
    // taken whether or not that picture then opens, so that the next one
    // goes on past a picture that fails to load or has gone since the
    // folder was listed.
    QString Step(int step, const QString& current);

    // Called after every listing, with whether there are pictures to step to.
    std::function<void(bool several)> OnListed;

private:
    void AddPictureFiles(const QString& extension);
    void RebuildPictureList(const QString& folder);

    QString FFolder; // the folder listed
    QStringList FPictureList;
    QString FSteppedTo; // the name last stepped to; empty once another picture opens
};
