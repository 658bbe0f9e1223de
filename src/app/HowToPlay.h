#pragma once

#include <QDialog>

class QTextBrowser;

// How to play, in a minute's reading: the goal, the keys and the mouse, the
// play aids and what they cost, the options, and where the game keeps what it
// remembers. A small window beside the game, closed with Esc; its text can
// be selected and copied.
class TfrmHowToPlay : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHowToPlay(QWidget* parent = nullptr);

    // The text shown, as HTML.
    static QString Text();

private:
    QTextBrowser* txtHelp;
};
