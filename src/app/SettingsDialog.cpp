#include "app/SettingsDialog.h"

#include "platform/formats/IntegerText.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/FormLayout.h"
#include "settings/Settings.h"
#include "settings/SettingsTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <limits>

namespace {

// The grid is bounded only partly here: 0 would leave no board and large
// values cannot be played, but 1 is kept as typed; the puzzle plays it as 2.
quint8 BoundedGridSize(quint8 size, const TSetting& setting)
{
    if (size == 0)
        return quint8(setting.Minimum);
    if (size >= setting.Maximum)
        return quint8(setting.Maximum);
    return size;
}

} // namespace

TfrmSettings::TfrmSettings(TSettings& settings, QWidget* parent) : QDialog(parent, DialogBorder), FSettings(settings)
{
    CreateComponents();
    Guarded([this] { FormCreate(); });
}

void TfrmSettings::CreateComponents()
{
    setWindowTitle(tr("Settings"));
    setBackgroundRole(QPalette::Window); // the button face
    move(442, 217); // where it has always opened, not centred

    btnCancel = NewComponent<QPushButton>(this, "btnCancel", tr("&Cancel"));
    //: The title of the group that holds the grid size.
    grpPuzzle = NewComponent<QGroupBox>(this, "grpPuzzle", tr("Puzzle"));
    edtXGrid = NewComponent<QLineEdit>(grpPuzzle, "edtXGrid", QStringLiteral("15"));
    edtYGrid = NewComponent<QLineEdit>(grpPuzzle, "edtYGrid", QStringLiteral("15"));
    //: Followed by two boxes: the number of columns "x" the number of rows.
    lblGridSize = NewComponent<QLabel>(grpPuzzle, "lblGridSize", tr("Grid size"));
    btnOk = NewComponent<QPushButton>(this, "btnOk", tr("&Ok"));
    grpOptions = NewComponent<QGroupBox>(this, "grpOptions", tr("Options"));
    //: Draws a frame around each tile.
    chkShowGrid = NewComponent<QCheckBox>(grpOptions, "chkShowGrid", tr("Show grid"));
    //: Draws each tile's number on it.
    chkShowNumbers = NewComponent<QCheckBox>(grpOptions, "chkShowNumbers", tr("Show numbers"));
    chkShowTime = NewComponent<QCheckBox>(grpOptions, "chkShowTime", tr("Show time played"));
    //: Shows the number of moves made so far.
    chkShowMoves = NewComponent<QCheckBox>(grpOptions, "chkShowMoves", tr("Show nr. of moves"));
    tbBorderSize = NewComponent<QSlider>(grpOptions, "tbBorderSize", Qt::Horizontal);
    //: A slider follows: the width of the uncut picture around the tiles, as a percentage.
    lblBorderSize = NewComponent<QLabel>(grpOptions, "lblBorderSize", tr("Border size"));
    lblGridSizeX = NewComponent<QLabel>(grpPuzzle, "lblGridSizeX", QStringLiteral("x"));
    lblBorderSize2 = NewComponent<QLabel>(grpOptions, "lblBorderSize2", QStringLiteral("50%"));

    // Each control is named as its label says, the two grid boxes apart.
    lblGridSize->setBuddy(edtXGrid);
    lblBorderSize->setBuddy(tbBorderSize);
    //: A screen reader's name for the first grid box.
    edtXGrid->setAccessibleName(tr("Grid size, columns"));
    //: A screen reader's name for the second grid box.
    edtYGrid->setAccessibleName(tr("Grid size, rows"));
    tbBorderSize->setAccessibleName(lblBorderSize->text());

    // Typed values are checked when OK is pressed, not while typing.
    edtXGrid->setMaxLength(std::numeric_limits<int>::max());
    edtYGrid->setMaxLength(std::numeric_limits<int>::max());

    tbBorderSize->setRange(SettingOf("bordersize").Minimum, SettingOf("bordersize").Maximum);
    tbBorderSize->setSingleStep(1);
    tbBorderSize->setPageStep(2);
    tbBorderSize->setTickPosition(QSlider::NoTicks);
    tbBorderSize->setValue(0);
    connect(tbBorderSize, &QSlider::valueChanged, this, [this] { Guarded([this] { tbBorderSizeChange(); }); });

    // Enter presses OK from anywhere but another button; Esc and the close
    // box cancel, as the dialog's own keys do.
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    TFormLayout layout;
    layout.Place(grpPuzzle, {8, 8, 233, 57});
    // The label sits on the line of the edits' text, as the "x" does.
    layout.PlaceAutoSize(lblGridSize, {8, 27, 40, 13}, 60);
    layout.Place(edtXGrid, {72, 24, 33, 21});
    layout.PlaceAutoSize(lblGridSizeX, {112, 27, 5, 13}, 11);
    layout.Place(edtYGrid, {125, 24, 33, 21});
    layout.Place(grpOptions, {8, 72, 233, 105});
    layout.Place(chkShowGrid, {8, 16, 92, 17});
    layout.Place(chkShowNumbers, {8, 40, 92, 17});
    layout.Place(chkShowTime, {112, 16, 105, 17});
    layout.Place(chkShowMoves, {112, 40, 113, 17});
    // A pixel shorter than drawn, so that it ends where the percentage
    // begins; its label sits on the line of its groove.
    layout.PlaceAutoSize(lblBorderSize, {8, 64, 52, 24}, 54);
    layout.Place(tbBorderSize, {64, 64, 161, 24});
    layout.PlaceAutoSize(lblBorderSize2, {136, 88, 20, 13}, 89);
    layout.Place(btnCancel, {72, 184, 75, 23});
    layout.Place(btnOk, {160, 184, 75, 23});
    layout.Apply(this, {249, 214});

    setTabOrder(edtXGrid, edtYGrid);
    setTabOrder(edtYGrid, chkShowGrid);
    setTabOrder(chkShowGrid, chkShowNumbers);
    setTabOrder(chkShowNumbers, chkShowTime);
    setTabOrder(chkShowTime, chkShowMoves);
    setTabOrder(chkShowMoves, tbBorderSize);
    setTabOrder(tbBorderSize, btnCancel);
    setTabOrder(btnCancel, btnOk);
    edtXGrid->setFocus();
}

void TfrmSettings::FormCreate()
{
    const TIniSettings& IniSettings = FSettings.Values();
    edtXGrid->setText(QString::number(IniSettings.XGrid));
    edtYGrid->setText(QString::number(IniSettings.YGrid));
    chkShowGrid->setChecked(IniSettings.ShowGrid);
    chkShowNumbers->setChecked(IniSettings.ShowNumbers);
    chkShowTime->setChecked(IniSettings.ShowTime);
    chkShowMoves->setChecked(IniSettings.ShowMoves);
    // The track bar holds its position within its range, so a border above
    // 50 shows as 50 and is stored as 50 on OK.
    tbBorderSize->setValue(IniSettings.BorderSize);
    // The position may not have changed, and the label still shows its
    // design text then.
    tbBorderSizeChange();
}

void TfrmSettings::tbBorderSizeChange()
{
    lblBorderSize2->setText(QStringLiteral("%1%").arg(tbBorderSize->value()));
    lblBorderSize2->adjustSize();
}

void TfrmSettings::FormClose(int modalResult)
{
    if (modalResult != QDialog::Accepted)
        return;
    // A bad text ends this here; what was stored before stays stored, the
    // columns too when only the rows' text is bad.
    const quint8 columns = quint8(StrToInt(edtXGrid->text()));
    FSettings.SetGridSize(columns, FSettings.Values().YGrid);
    const quint8 rows = quint8(StrToInt(edtYGrid->text()));
    FSettings.SetGridSize(BoundedGridSize(columns, SettingOf("xgrid")), BoundedGridSize(rows, SettingOf("ygrid")));
    FSettings.SetShowGrid(chkShowGrid->isChecked());
    FSettings.SetShowNumbers(chkShowNumbers->isChecked());
    FSettings.SetShowTime(chkShowTime->isChecked());
    FSettings.SetShowMoves(chkShowMoves->isChecked());
    FSettings.SetBorderSize(quint8(tbBorderSize->value()));
}

void TfrmSettings::done(int result)
{
    bool closing = false;
    Guarded([&] {
        FormClose(result);
        closing = true;
    });
    if (closing)
        QDialog::done(result);
}
