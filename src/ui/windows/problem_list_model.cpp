// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/problem_list_model.h"

#include "ui/toolkit/widgets.h"

namespace ui {

void ProblemListModel::show(std::vector<folder::Problem> problems) {
    beginResetModel();
    problems_ = std::move(problems);
    endResetModel();
}

int ProblemListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(problems_.size());
}

int ProblemListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProblemListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const folder::Problem &problem = problems_[static_cast<std::size_t>(index.row())];
    if (index.column() == MessageColumn)
        return toQString(problem.message);
    QString place = toQString(problem.file);
    if (problem.line > 0)
        place += QStringLiteral(":%1").arg(problem.line);
    return place;
}

QVariant ProblemListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == PlaceColumn ? QStringLiteral("位置") : QStringLiteral("问题");
}

} // namespace ui
