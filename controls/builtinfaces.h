// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BUILTINFACES_H
#define BUILTINFACES_H

#include <QString>

// Where the system lends Qt none of the faces that the layouts are measured
// in (Windows, a web browser), the program carries them in its resources
// (resources/CMakeLists.txt) and hands them to Qt.
namespace BuiltInFaces {

// A face in the resources; a missing one stops the program.
void add(const QString &file);

// Liberation Sans and DejaVu Sans Mono for the layouts, DejaVu Sans for
// Arabic and Vietnamese and Noto Sans Devanagari for Hindi, as on Linux.
void addAll();

} // namespace BuiltInFaces

#endif
