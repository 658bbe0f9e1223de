/*
 * Looks up system colours in the application's palette, fetched anew at each call, so a changed
 * palette shows at the next one.
 */
#include "platform/widgets/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

QRgb ColorToRGB(TSystemColor color)
{
    const QPalette palette = QGuiApplication::palette();
    QPalette::ColorRole role = QPalette::WindowText;
    switch (color) {
    case TSystemColor::WindowText: role = QPalette::WindowText; break;
    // Base is the ground of text fields; the palette's own Window role serves BtnFace below.
    case TSystemColor::Window: role = QPalette::Base; break;
    case TSystemColor::BtnHighlight: role = QPalette::Light; break;
    case TSystemColor::DkShadow3D: role = QPalette::Shadow; break;
    case TSystemColor::BtnShadow: role = QPalette::Dark; break;
    case TSystemColor::BtnFace: role = QPalette::Window; break;
    }
    return palette.color(QPalette::Active, role).rgb();
}
