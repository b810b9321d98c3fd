// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/parameter_fields.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/toolkit/widgets.h"

namespace ui {
namespace {

QString kindName(skill::ValueKind kind) {
    switch (kind) {
    case skill::ValueKind::Number:
        return QStringLiteral("数字");
    case skill::ValueKind::Integer:
        return QStringLiteral("整数");
    case skill::ValueKind::Fraction:
        return QStringLiteral("0到1的数字");
    case skill::ValueKind::Range:
        return QStringLiteral("数字或范围，如 5、<5、1-5");
    case skill::ValueKind::PercentRange:
        return QStringLiteral("数字、百分比或范围，如 <50%");
    case skill::ValueKind::Text:
        return QStringLiteral("文本");
    case skill::ValueKind::List:
        return QStringLiteral("多个用英文逗号隔开");
    case skill::ValueKind::YesNo:
        return QStringLiteral("是/否");
    case skill::ValueKind::Choice:
        return QStringLiteral("选项");
    }
    return {};
}

// What a blank field stands for: the documented default, or the plugin's own choice.
QString blankMeaning(const skill::Parameter &parameter) {
    return parameter.defaultValue.empty()
               ? QStringLiteral("不填写")
               : QStringLiteral("默认 %1").arg(toQString(parameter.defaultValue));
}

} // namespace

std::vector<ParameterField> buildParameterFields(QScrollArea *box, QWidget *before,
                                                 const QString &namePrefix,
                                                 std::span<const skill::Parameter> parameters,
                                                 QPushButton *button,
                                                 const std::function<void()> &changed) {
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    std::vector<ParameterField> fields;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const skill::Parameter &parameter = parameters[i];
        const QString name = toQString(parameter.name);
        auto *label = new QLabel(name + QStringLiteral(":"), page);
        label->setObjectName(namePrefix + QStringLiteral("标签-") + name);
        QString tip = kindName(parameter.kind);
        if (!parameter.aliases.empty())
            tip += QStringLiteral("，别名 %1").arg(toQString(parameter.aliases));
        setBalloonTip(label, tip);
        ParameterField field{i, nullptr, nullptr};
        QWidget *widget = nullptr;
        if (parameter.kind == skill::ValueKind::YesNo ||
            parameter.kind == skill::ValueKind::Choice) {
            field.choice = new QComboBox(page);
            comboAddRow(field.choice, blankMeaning(parameter));
            if (parameter.kind == skill::ValueKind::YesNo) {
                comboAddRow(field.choice, QStringLiteral("true"));
                comboAddRow(field.choice, QStringLiteral("false"));
            } else {
                for (const std::string_view choice : skill::commaEntries(parameter.choices))
                    comboAddRow(field.choice, toQString(choice));
            }
            setSelectedIndex(field.choice, 0);
            QObject::connect(field.choice, &QComboBox::currentIndexChanged, page, changed);
            widget = field.choice;
        } else {
            field.edit = new QLineEdit(page);
            field.edit->setPlaceholderText(blankMeaning(parameter) + QStringLiteral(" (") +
                                           kindName(parameter.kind) + QStringLiteral(")"));
            QObject::connect(field.edit, &QLineEdit::textChanged, page, changed);
            pressOnEnter(field.edit, button);
            widget = field.edit;
        }
        widget->setObjectName(namePrefix + QStringLiteral("-") + name);
        widget->setAccessibleName(name);
        setBalloonTip(widget, tip);
        label->setBuddy(widget);
        const int row = static_cast<int>(i / 2);
        const int column = static_cast<int>(i % 2) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(widget, row, column + 1);
        fields.push_back(field);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(static_cast<int>((parameters.size() + 1) / 2), 1);
    box->setWidget(page); // deletes the page of the previous choice
    // Fields made now would come last in the Tab order, after the dialog's button.
    for (const ParameterField &field : fields) {
        QWidget *widget = field.edit ? static_cast<QWidget *>(field.edit) : field.choice;
        QWidget::setTabOrder(before, widget);
        before = widget;
    }
    return fields;
}

std::map<std::size_t, std::string> filledValues(const std::vector<ParameterField> &fields) {
    std::map<std::size_t, std::string> values;
    for (const ParameterField &field : fields) {
        std::string text;
        if (field.edit)
            text = toDomainText(readText(field.edit));
        else if (const int row = selectedIndex(field.choice); row > 0)
            text = toDomainText(comboRowText(field.choice, row));
        if (!text.empty())
            values[field.index] = std::move(text);
    }
    return values;
}

void showValues(const std::vector<ParameterField> &fields,
                std::span<const skill::Parameter> parameters,
                const std::map<std::size_t, std::string> &values) {
    for (const ParameterField &field : fields) {
        const auto value = values.find(field.index);
        const std::string shown = value == values.end() ? std::string() : value->second;
        if (field.edit) {
            writeText(field.edit, toQString(shown));
            continue;
        }
        std::string written;
        int row = 0;
        if (!shown.empty() &&
            skill::writeParameterValue(parameters[field.index], shown, {}, written).empty())
            row = field.choice->findText(toQString(written));
        setSelectedIndex(field.choice, std::max(row, 0));
    }
}

} // namespace ui
