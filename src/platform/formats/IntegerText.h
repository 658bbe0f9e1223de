#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The one rule for integers typed by the user or stored in the settings file:
// optional leading spaces, then either hexadecimal after "$", "x", "X", "0x" or
// "0X" (up to 32 bits, taken as signed, no sign allowed) or decimal with an
// optional "+" or "-" within the 32-bit signed range. Nothing may follow the
// digits. Returns nothing when the text breaks the rule.
std::optional<qint32> TryStrToInt(const QString& text);

// The same rule for the settings dialog, which reports a bad text as an
// Exception "'<text>' is not a valid integer value".
qint32 StrToInt(const QString& text);
