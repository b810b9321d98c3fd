// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drop group of MainWindow: the drop type relabels the fields, 添加 checks them and
// puts the new drop line on top of 列表框1.
#include "ui/windows/main_window.h"

#include <array>

#include "mob/drop_types.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"

namespace ui {
namespace {

// What a drop row holds before its line, as the drop group composes it.
const QString listMarker = QStringLiteral("  - ");

} // namespace

void MainWindow::onDropTypeSelected() {
    const mob::DropLayout *layout = mob::dropLayout(selectedIndex(controls_.dropTypeBox));
    if (!layout)
        return;
    const MainWindowControls &c = controls_;
    const std::array<QLabel *, 3> labels = {c.dropFieldLabel1, c.dropFieldLabel2,
                                            c.dropFieldLabel3};
    const std::array<QLineEdit *, 3> fields = {c.dropField1, c.dropField2, c.dropField3};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool shown = i < 2 || layout->thirdFieldShown;
        ui::setVisible(labels[i], shown);
        writeText(labels[i], toQString(layout->fieldCaptions[i]));
        ui::setVisible(fields[i], shown);
        // Every selection empties the fields, also when the layout stays the same.
        writeText(fields[i], QString());
    }
}

void MainWindow::onDropAddClicked() {
    const MainWindowControls &c = controls_;
    const mob::DropFields fields = {readText(c.dropField1).toStdString(),
                                    readText(c.dropField2).toStdString(),
                                    readText(c.dropField3).toStdString()};
    // The newest drop goes on top; the config reads the list bottom up, in the order added.
    if (const auto row = rowToPlace(mob::addDrop(selectedIndex(c.dropTypeBox), fields)))
        listInsertRow(c.dropList, 0, toQString(row->text));
}

void MainWindow::onDropRowEdit(int row) {
    QString line = listRowText(controls_.dropList, row);
    if (line.startsWith(listMarker))
        line.remove(0, listMarker.size());
    const std::optional<QString> edited =
        askText(QStringLiteral("Veltrane-修改掉落"),
                QStringLiteral("掉落（Drops 中的一行，例如 exp 10 1 或 DIAMOND 1 0.5）："), line);
    if (!edited)
        return;
    const QString text = edited->trimmed();
    if (text.isEmpty()) {
        showMessage(QStringLiteral("掉落不能为空！"), true);
        return;
    }
    listReplaceRow(controls_.dropList, row, listMarker + text, listRowTag(controls_.dropList, row));
}

} // namespace ui
