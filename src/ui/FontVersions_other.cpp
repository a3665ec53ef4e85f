// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontVersions.h"

namespace zarnilo {

// Windows keeps one file for each face of a family: there is no second version to leave out.
void useOneVersionOf(const QString &) {}

} // namespace zarnilo
