// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/problems_panel.h"

#include <QHeaderView>

#include "ui/toolkit/widgets.h"

namespace ui {

ProblemsPanel::ProblemsPanel(QWidget *parent, Activated activated)
    : QTreeWidget(parent), activated_(std::move(activated)) {
    setObjectName(QStringLiteral("问题列表"));
    setAccessibleName(QStringLiteral("问题"));
    setColumnCount(3);
    setHeaderLabels({QStringLiteral("文件"), QStringLiteral("行"), QStringLiteral("问题")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setWordWrap(false);
    header()->setStretchLastSection(true);
    const auto activate = [this](QTreeWidgetItem *item) {
        const int row = indexOfTopLevelItem(item);
        if (row >= 0 && activated_)
            activated_(problems_[static_cast<std::size_t>(row)]);
    };
    connect(this, &QTreeWidget::itemActivated, this, activate);
}

void ProblemsPanel::showProblems(std::vector<folder::Problem> problems) {
    problems_ = std::move(problems);
    clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(problems_.size()));
    for (const folder::Problem &problem : problems_) {
        auto *item = new QTreeWidgetItem(
            {toQString(problem.file), problem.line > 0 ? QString::number(problem.line) : QString(),
             toQString(problem.message)});
        item->setToolTip(2, toQString(problem.message));
        items.push_back(item);
    }
    addTopLevelItems(items);
    resizeColumnToContents(0);
    resizeColumnToContents(1);
}

} // namespace ui
