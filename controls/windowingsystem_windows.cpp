// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowingsystem.h"

namespace WindowingSystem {

void choosePlatform(int, char *[])
{
}

// Windows tells Qt the frame of its style as soon as the window exists.
QMargins frameBeforeShown(QWidget *window)
{
    return frameQtKnows(window);
}

} // namespace WindowingSystem
