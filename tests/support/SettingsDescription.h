#pragma once

#include "settings/Settings.h"

#include <QString>

// The whole settings record in one line, so that a comparison shows every
// field at once.
QString DescribeSettings(const TIniSettings& settings);
