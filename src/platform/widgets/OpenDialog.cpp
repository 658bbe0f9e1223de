#include "platform/widgets/OpenDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

TOpenDialog::THook& Hook()
{
    static TOpenDialog::THook hook;
    return hook;
}

} // namespace

TOpenDialog::TOpenDialog(QWidget* owner) : FOwner(owner) {}

TOpenDialog::~TOpenDialog() = default;

void TOpenDialog::SetFilter(const QString& filter)
{
    FFilter = filter;
}

QStringList TOpenDialog::NameFilters() const
{
    QStringList filters;
    const QStringList parts = FFilter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
        filters << parts[i] + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

bool TOpenDialog::Execute()
{
    QString chosen;
    if (Hook()) {
        chosen = Hook()(*this);
    } else {
        QFileDialog dialog(FOwner);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt's own dialog matches the patterns in any letter case, as players
        // with ".JPG" files expect; not every desktop's native dialog does.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(NameFilters());
        dialog.setDirectory(FInitialDir.isEmpty() ? QDir::currentPath() : FInitialDir);
        if (!FFileName.isEmpty())
            dialog.selectFile(QFileInfo(FFileName).fileName());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (chosen.isEmpty())
        return false;
    FFileName = QFileInfo(chosen).absoluteFilePath();
    return true;
}

void TOpenDialog::SetHookForTesting(THook hook)
{
    Hook() = std::move(hook);
}
