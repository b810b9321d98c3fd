// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// What screen readers are told beyond Qt's own interfaces, installed once before the first
// window is made:
// - each of the program's windows is a window when it can be minimised, a dialog otherwise,
//   where a plain QWidget would read as a mere filler;
// - a drop-down list is named by its caption (its accessible name, or the label whose buddy
//   it is), its current row being its value; on Linux Qt would name it by that row.
void installAccessibility();

} // namespace ui
