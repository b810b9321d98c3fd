// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/problems_panel.h"

#include <algorithm>

#include <QHeaderView>

namespace ui {
namespace {

// The file:line column's share of the width: deep paths would leave the messages no room.
constexpr int placeShare = 40;

} // namespace

ProblemsPanel::ProblemsPanel(QWidget *parent, Activated activated)
    : QTreeView(parent), activated_(std::move(activated)) {
    setObjectName(QStringLiteral("问题列表"));
    setAccessibleName(QStringLiteral("问题"));
    setModel(&model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setWordWrap(false);
    header()->setStretchLastSection(true);
    connect(this, &QTreeView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid() && activated_)
            activated_(model_.problems()[static_cast<std::size_t>(index.row())]);
    });
}

void ProblemsPanel::showProblems(std::vector<folder::Problem> problems) {
    model_.show(std::move(problems));
    // Sized by the rows in view, which is all a long list measures.
    resizeColumnToContents(ProblemListModel::PlaceColumn);
    setColumnWidth(ProblemListModel::PlaceColumn,
                   std::min(columnWidth(ProblemListModel::PlaceColumn),
                            viewport()->width() * placeShare / 100));
}

} // namespace ui
