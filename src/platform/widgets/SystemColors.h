#pragma once

#include <QRgb>

// The desktop's colour scheme, taken from the application palette.
enum class TSystemColor {
    WindowText, // text on windows; the blank cell and number outlines
    Window, // the face of text fields; the face of numbers
    BtnHighlight, // lit edge of a raised frame
    DkShadow3D, // outer shadow edge of a raised frame
    BtnShadow, // inner shadow edge of a raised frame
    BtnFace, // the background of windows and dialogs
};

inline constexpr TSystemColor clWindowText = TSystemColor::WindowText;
inline constexpr TSystemColor clWindow = TSystemColor::Window;
inline constexpr TSystemColor clBtnHighlight = TSystemColor::BtnHighlight;
inline constexpr TSystemColor cl3DDkShadow = TSystemColor::DkShadow3D;
inline constexpr TSystemColor clBtnShadow = TSystemColor::BtnShadow;
inline constexpr TSystemColor clBtnFace = TSystemColor::BtnFace;

// The opaque RGB value of a system colour in the current palette.
QRgb ColorToRGB(TSystemColor color);
