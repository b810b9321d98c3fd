// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QWidget>

namespace ui {
namespace {

class NamedComboBox : public QAccessibleWidget {
  public:
    explicit NamedComboBox(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        const auto *combo = static_cast<const QComboBox *>(widget());
        if (t == QAccessible::Value)
            return combo->currentText();
        if (t == QAccessible::Name) {
            // The accessible name, else the caption of the label whose buddy it is.
            const QString caption = QAccessibleWidget::text(t);
            return caption.isEmpty() ? combo->currentText() : caption;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *programInterface(const QString &className, QObject *object) {
    // Asked once per class of the object's ancestry, most derived first.
    if (className == u"QComboBox") {
        if (auto *combo = qobject_cast<QComboBox *>(object))
            return new NamedComboBox(combo);
        return nullptr;
    }
    // The windows are plain QWidgets, which Qt's own interfaces present as a client area.
    auto *widget = qobject_cast<QWidget *>(object);
    if (className != u"QWidget" || !widget || !widget->isWindow() ||
        widget->metaObject() != &QWidget::staticMetaObject)
        return nullptr;
    const bool dialog = !widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    return new QAccessibleWidget(widget, dialog ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

void installAccessibility() {
    QAccessible::installFactory(programInterface);
}

} // namespace ui
