#pragma once

#include "platform/widgets/ThumbnailLoader.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

// The file-open dialog. It lives as long as its owner and remembers the name
// chosen last, which it offers again at the next showing.
class TOpenDialog {
public:
    explicit TOpenDialog(QWidget* owner);
    ~TOpenDialog();

    // Pairs of a description and its patterns, separated by "|":
    // "Bitmap files|*.bmp|JPEG files|*.jpg;*.jpeg". Patterns match in any letter case.
    void SetFilter(const QString& filter);
    QString Filter() const { return FFilter; }
    void SetInitialDir(const QString& folder) { FInitialDir = folder; }
    QString InitialDir() const { return FInitialDir; }
    QString FileName() const { return FFileName; }

    // Shows the dialog modally; true when the user chose a file, whose full
    // path is then in FileName. The chosen file need not exist.
    bool Execute();

    // The filters as the dialog lists them, "Description (*.a *.b)".
    QStringList NameFilters() const;

    // Where the dialog's preview of the chosen file comes from; without a
    // maker it shows none.
    void SetPreviewMaker(TThumbnailLoader::TMaker maker) { FPreviewMaker = std::move(maker); }

    // The dialog as Execute shows it: every column of its list whole, as far
    // as the screen has room, and the preview beside the list.
    std::unique_ptr<QFileDialog> NewFileDialog();

    // Tests answer the dialog: the hook sees it and returns the chosen path, or
    // an empty text to cancel.
    using THook = std::function<QString(const TOpenDialog& dialog)>;
    static void SetHookForTesting(THook hook);

private:
    QWidget* FOwner;
    QString FFilter;
    QString FInitialDir;
    QString FFileName;
    TThumbnailLoader::TMaker FPreviewMaker;
};
