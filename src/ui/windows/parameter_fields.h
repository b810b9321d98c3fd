// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QString>

#include "skill/line_values.h"

namespace ui {

// One field made for a parameter of the chosen mechanic, targeter, condition or drop: an edit
// box for numbers and text, a drop-down list for yes/no and choices, whose first row leaves the
// parameter out.
struct ParameterField {
    std::size_t index; // into the parameters the fields were made for
    QLineEdit *edit;
    QComboBox *choice;
};

// A fresh page of the scroll box with one field per parameter, two to a row, named namePrefix +
// "-" + the parameter's name, which Tab reaches right after the control before. Every change of
// a field calls changed; Enter in an edit box presses the button.
std::vector<ParameterField> buildParameterFields(QScrollArea *box, QWidget *before,
                                                 const QString &namePrefix,
                                                 std::span<const skill::Parameter> parameters,
                                                 QPushButton *button,
                                                 const std::function<void()> &changed);

// The values of the filled fields, by parameter index.
std::map<std::size_t, std::string> filledValues(const std::vector<ParameterField> &fields);

// Puts values read from a line into the fields; a yes/no or choice shows the row of the value as
// a line writes it.
void showValues(const std::vector<ParameterField> &fields,
                std::span<const skill::Parameter> parameters,
                const std::map<std::size_t, std::string> &values);

} // namespace ui
