#pragma once

#include <QDialog>
#include <QPalette>

class QFrame;
class QLabel;
class QPushButton;

// The home page named in the about box and opened from it.
inline constexpr char HomePageAddress[] = "https://tessivo.example.org/";

// The about box: the program's name and version, the credit line, how to play
// and a link to the home page. It reads and changes no settings.
class TfrmHelpAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHelpAbout(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateComponents();
    void FormCreate();
    void lblHyperLinkClick();
    void ShowLinkFocus(bool focused);

    // The components, owned by the dialog.
    QLabel* imgIcon;
    QFrame* Bevel1;
    QLabel* lblAbout1;
    QLabel* lblAbout2;
    QLabel* lblAbout3;
    QLabel* lblAbout4;
    QLabel* lblAbout6;
    QLabel* lblAbout5;
    QLabel* lblHyperLink;
    QPushButton* btnOk;
    QPalette FLinkPalette; // the link's own colours, while it has the focus
};
