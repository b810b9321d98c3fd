// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "folder/folder_checks.h"

namespace ui {

// The problems of a folder as rows of where (file:line) and what; a row is made only when the
// view shows it, so that a folder with tens of thousands of problems is listed at once.
class ProblemListModel : public QAbstractTableModel {
  public:
    enum Column { PlaceColumn, MessageColumn, ColumnCount };

    void show(std::vector<folder::Problem> problems);
    const std::vector<folder::Problem> &problems() const { return problems_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<folder::Problem> problems_;
};

} // namespace ui
