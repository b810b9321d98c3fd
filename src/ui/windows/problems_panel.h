// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QTreeWidget>

#include "folder/folder_checks.h"

namespace ui {

// The problems of a folder, one row each with its file, its line and what is wrong, in the
// order the checks give them (by file and line). Enter or a double click hands the row's
// problem to activated.
class ProblemsPanel : public QTreeWidget {
  public:
    using Activated = std::function<void(const folder::Problem &problem)>;

    ProblemsPanel(QWidget *parent, Activated activated);

    void showProblems(std::vector<folder::Problem> problems);
    const std::vector<folder::Problem> &problems() const { return problems_; }

  private:
    std::vector<folder::Problem> problems_;
    Activated activated_;
};

} // namespace ui
