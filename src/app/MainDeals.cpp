// The main window's deals by code: the code of the deal played, a deal
// asked for by its code or as today's, on the menu and the command line.
#include "app/Main.h"

#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "game/Deals.h"
#include "settings/Settings.h"

#include "platform/widgets/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void TfrmMain::TakeDealOption(qsizetype& index)
{
    const QString& argument = FArguments[index];
    if (argument == QLatin1String("--deal")) {
        if (index + 1 < FArguments.size())
            FDealRequest = FArguments[++index];
        FDealRequested = true;
    } else {
        FDealRequest = argument.mid(qsizetype(sizeof("--deal=")) - 1);
        FDealRequested = true;
    }
}

bool TfrmMain::IsDealOption(const QString& argument)
{
    return argument == QLatin1String("--deal") || argument.startsWith(QLatin1String("--deal="));
}

void TfrmMain::PlayDealRequest(const QString& text)
{
    const TDealRequest request = ReadDealRequest(text, QDate::currentDate(), IniSettings.XGrid, IniSettings.YGrid);
    if (!request.Deal) {
        ShowErrorBox(request.Message);
        return;
    }
    PlayDeal(*request.Deal);
}

void TfrmMain::PlayDeal(const TDeal& deal)
{
    // A code names its grid: the game goes on at that grid.
    if (deal.Columns != IniSettings.XGrid || deal.Rows != IniSettings.YGrid) {
        FSettings->SetGridSize(quint8(deal.Columns), quint8(deal.Rows));
        ApplySettings();
    }
    FController->PlayDeal(deal.Seed);
}

void TfrmMain::miDealCodeClick(QAction*)
{
    const QString code = DealCodeText(FController->Session());
    if (code.isEmpty()) {
        ShowInformationBox(tr("Deal code"), tr("This game was not dealt from a code, so it has none."));
        return;
    }
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("frmDealCode"));
    dialog.setWindowTitle(tr("Deal code"));
    auto* layout = new QVBoxLayout(&dialog);
    //: Above the code of the deal being played.
    auto* label = new QLabel(tr("Anyone who plays this code gets the same board, on any picture:"), &dialog);
    layout->addWidget(label);
    auto* edit = new QLineEdit(code, &dialog);
    edit->setObjectName(QStringLiteral("edtDealCode"));
    edit->setReadOnly(true);
    edit->selectAll();
    label->setBuddy(edit);
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    //: Copies the deal code to the clipboard.
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("btnCopy"));
    connect(copy, &QPushButton::clicked, &dialog, [code] { QApplication::clipboard()->setText(code); });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

void TfrmMain::miPlayDealClick(QAction*)
{
    bool ok = false;
    //: Asks for a deal code; "today" is the word ReadDealRequest takes, in English.
    const QString text = QInputDialog::getText(
        this, tr("Play a deal"), tr("Deal code (or \"today\" for today's deal):"), QLineEdit::Normal, QString(), &ok);
    if (ok)
        PlayDealRequest(text);
}

void TfrmMain::miTodaysDealClick(QAction*)
{
    PlayDeal(TodaysDeal(QDate::currentDate(), IniSettings.XGrid, IniSettings.YGrid));
}

void TfrmMain::ShowCompletionLine(qint32 moves, const TRecordNews& news)
{
    const TGameSession& session = FController->Session();
    // A game dealt since has nothing to say of the one completed.
    if (session.Playing())
        return;
    TCompletionFacts facts;
    facts.NewBestTime = news.BestTime;
    facts.NewFewestMoves = news.FewestMoves;
    facts.Helped = session.Helped();
    facts.DealtSolved = session.DealtSolved();
    facts.Moves = moves;
    facts.FewestPossible = FController->FewestPossible();
    facts.DealCode = DealCodeText(session);
    FOverlay->SetNote(CompletionLine(facts));
}
