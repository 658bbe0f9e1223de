#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TSettings;

// The settings dialog: grid size, tile frames and numbers, the time and move
// display and the border size. It starts from the program's settings and
// stores into them, through their setters, only when closed with OK; the
// caller applies them then.
class TfrmSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSettings(TSettings& settings, QWidget* parent = nullptr);

    // Closing with OK stores the values first. A grid text that is not a
    // whole number stops the closing: the error box says why and the dialog
    // stays open as the user left it.
    void done(int result) override;

private:
    void CreateComponents();
    void FormCreate();
    void FormClose(int modalResult);
    void tbBorderSizeChange();

    TSettings& FSettings;

    // The components, owned by the dialog.
    QPushButton* btnCancel;
    QGroupBox* grpPuzzle;
    QLineEdit* edtXGrid;
    QLineEdit* edtYGrid;
    QLabel* lblGridSize;
    QPushButton* btnOk;
    QGroupBox* grpOptions;
    QCheckBox* chkShowGrid;
    QCheckBox* chkShowNumbers;
    QCheckBox* chkShowTime;
    QCheckBox* chkShowMoves;
    QSlider* tbBorderSize;
    QLabel* lblBorderSize;
    QLabel* lblGridSizeX;
    QLabel* lblBorderSize2;
};
