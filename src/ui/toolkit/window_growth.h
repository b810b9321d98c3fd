// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include <QWidget>

// Windows laid out in pixels that the user may still make larger: at the layout's size every
// control stands where its table puts it, and the room a window or group box gains beyond that
// size is shared out among the controls by rules, one per control that moves or grows.
namespace ui {

// The share of its container's gain a control takes, for each axis: its left (top) edge moves
// by move of the gain and its width (height) grows by grow of it. Controls side by side split
// a gain between them: 0 and 0.5 of it, then 0.5 and 0.5.
struct Growth {
    double moveX = 0, growX = 0, moveY = 0, growY = 0;
};

inline constexpr Growth growWide{0, 1, 0, 0};       // an edit box or drop-down list
inline constexpr Growth growBoth{0, 1, 0, 1};       // a list box, a text box
inline constexpr Growth keepRight{1, 0, 0, 0};      // a button at the right edge
inline constexpr Growth keepBottom{0, 0, 1, 0};     // a button row at the bottom
inline constexpr Growth keepCorner{1, 0, 1, 0};     // 确定 in the bottom right corner
inline constexpr Growth keepCentreX{0.5, 0, 0, 0};  // the middle of three buttons
inline constexpr Growth growWideBottom{0, 1, 1, 0}; // a field in a row at the bottom

// A control by its object name, found anywhere in the window.
struct GrowthRule {
    const char *name;
    Growth growth;
};

// Each control a rule names follows its rule whenever its container's size changes; the others
// keep their place and size. Call it once the controls stand where the table puts them. A name
// no control of the window has stops the program, in every build.
void makeGrowable(QWidget *window, std::span<const GrowthRule> rules);

} // namespace ui
