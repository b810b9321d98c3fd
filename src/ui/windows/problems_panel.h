// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QTreeView>

#include "folder/folder_checks.h"
#include "ui/windows/problem_list_model.h"

namespace ui {

// The problems of a folder, one row each with its file and line and what is wrong, in the order
// the checks give them (by file and line). Enter or a double click hands the row's problem to
// activated.
class ProblemsPanel : public QTreeView {
  public:
    using Activated = std::function<void(const folder::Problem &problem)>;

    ProblemsPanel(QWidget *parent, Activated activated);

    void showProblems(std::vector<folder::Problem> problems);
    const std::vector<folder::Problem> &problems() const { return model_.problems(); }

  private:
    ProblemListModel model_;
    Activated activated_;
};

} // namespace ui
