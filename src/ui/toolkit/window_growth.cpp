// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/window_growth.h"

#include <cmath>
#include <vector>

#include <QEvent>
#include <QHash>

namespace ui {
namespace {

struct Follower {
    QWidget *widget;
    QRect layout; // where the table puts it
    Growth growth;
};

// One per window: watches every container that holds a control with a rule.
class GrowthFilter : public QObject {
  public:
    explicit GrowthFilter(QWidget *window) : QObject(window) {}

    void follow(QWidget *widget, const Growth &growth) {
        QWidget *container = widget->parentWidget();
        auto found = containers_.find(container);
        if (found == containers_.end()) {
            found = containers_.insert(container, {container->size(), {}});
            container->installEventFilter(this);
        }
        found->followers.push_back({widget, widget->geometry(), growth});
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Resize) {
            const auto found = containers_.constFind(static_cast<QWidget *>(watched));
            if (found != containers_.cend())
                place(*found, found.key()->size());
        }
        return false;
    }

  private:
    struct Container {
        QSize layoutSize;
        std::vector<Follower> followers;
    };

    // Edges are rounded, not lengths, so that neighbours sharing a gain stay flush.
    static void place(const Container &container, QSize size) {
        const int gainX = std::max(0, size.width() - container.layoutSize.width());
        const int gainY = std::max(0, size.height() - container.layoutSize.height());
        const auto share = [](int gain, double part) { return int(std::lround(gain * part)); };
        for (const Follower &follower : container.followers) {
            const Growth &g = follower.growth;
            const QRect &r = follower.layout;
            const int left = r.left() + share(gainX, g.moveX);
            const int right = r.left() + r.width() + share(gainX, g.moveX + g.growX);
            const int top = r.top() + share(gainY, g.moveY);
            const int bottom = r.top() + r.height() + share(gainY, g.moveY + g.growY);
            follower.widget->setGeometry(left, top, right - left, bottom - top);
        }
    }

    QHash<QWidget *, Container> containers_;
};

} // namespace

void makeGrowable(QWidget *window, std::span<const GrowthRule> rules) {
    auto *filter = new GrowthFilter(window);
    for (const GrowthRule &rule : rules) {
        auto *widget = window->findChild<QWidget *>(QString::fromUtf8(rule.name));
        if (!widget)
            qFatal("%s: a growth rule names %s, which the window does not have",
                   window->objectName().toUtf8().constData(), rule.name);
        filter->follow(widget, rule.growth);
    }
}

} // namespace ui
