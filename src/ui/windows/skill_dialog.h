// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include "mob/skill_catalogue.h"
#include "mob/skill_line.h"
#include "ui/windows/parameter_fields.h"

namespace ui {

struct SkillDialogControls {
    QComboBox *mechanicBox;
    QLineEdit *freeMechanicEdit;
    QScrollArea *argumentBox;
    QComboBox *targeterBox;
    QScrollArea *optionBox;
    QLabel *triggerLabel;
    QComboBox *triggerBox;
    QLabel *triggerValueLabel;
    QLineEdit *triggerValueEdit;
    QLineEdit *healthEdit;
    QLineEdit *chanceEdit;
    QPlainTextEdit *previewBox;
    QPushButton *addButton;
};

// Where the dialog's lines go and what it does with them.
struct SkillDialogUse {
    mob::SkillHolder holder = mob::SkillHolder::Mob;
    // The row of the list the dialog changes, once, instead of adding rows.
    std::optional<int> editedRow = {};
    // Asked of each metaskill a placed line casts: whether it exists, and, when it does not and
    // the user wants it, what makes it. Without them nothing is asked.
    std::function<bool(const std::string &name)> metaskillExists = {};
    std::function<void(const std::string &name)> createMetaskill = {};
};

// Composes skill lines from the catalogues and appends them to the skill list it is handed,
// showing the line as it will be written while the user fills the fields. It stays open after
// each addition; one that edits a row shows that row's line and closes once it is changed. For a
// metaskill it offers no trigger but a delay.
class SkillDialog : public QWidget {
  public:
    SkillDialog(QWidget *owner, QListWidget *skillList, SkillDialogUse use = {});

  private:
    void onMechanicChanged();
    void onTargeterChanged();
    void onTriggerChanged();
    void onSkillAddClicked();
    void showLine(const mob::SkillLine &line);
    // The mechanic row chosen, not counting the delay row of a metaskill's dialog.
    std::optional<std::size_t> chosenMechanic() const;
    bool delayChosen() const;
    mob::SkillLine readSkillLine() const;
    void showComposedLine();
    void offerMissingMetaskills(const mob::SkillLine &line);

    SkillDialogControls controls_;
    QListWidget *skillList_;
    SkillDialogUse use_;
    int mechanicOffset_ = 0; // the delay row comes first in a metaskill's dialog
    std::optional<int> shownMechanicRow_;
    std::optional<std::size_t> shownTargeter_;
    std::vector<ParameterField> argumentFields_, optionFields_;
};

} // namespace ui
