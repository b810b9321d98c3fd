// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The server the files are written for: the plugin generation and the Minecraft release, chosen
// in 设置, told by the server's folder, or asked at the first start; and the lists that follow it.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "storage/server_detection.h"
#include "storage/settings.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/item_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {
namespace {

struct TargetEntry {
    core::TargetServer target;
    const char *caption;
};
constexpr std::array<TargetEntry, 2> targetEntries = {{
    {core::TargetServer::Mm4, "MythicMobs 4（GBK）"},
    {core::TargetServer::Mm5, "MythicMobs 5（UTF-8）"},
}};

QString releaseCaption(vocabulary::GameVersion release) {
    return QStringLiteral("Minecraft %1").arg(toQString(vocabulary::versionText(release)));
}

// MythicMobs 4 ran up to 1.16.5, MythicMobs 5 from 1.16.5 on.
bool ranOn(core::TargetServer plugin, vocabulary::GameVersion release) {
    constexpr vocabulary::GameVersion lastOfMm4{1, 16, 5};
    return plugin == core::TargetServer::Mm4 ? release <= lastOfMm4 : release >= lastOfMm4;
}

QString profileCaption(const vocabulary::Profile &profile) {
    return toQString(vocabulary::profileText(profile));
}

} // namespace

void MainWindow::buildSettingsMenu() {
    QMenu *settings = menus_.bar->addMenu(QStringLiteral("设置(&S)"));
    auto *targets = new QActionGroup(settings);
    for (const TargetEntry &entry : targetEntries) {
        QAction *action = settings->addAction(QString::fromUtf8(entry.caption));
        action->setCheckable(true);
        targets->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, target = entry.target] { onTargetChosen(target); });
        menus_.targetActions.push_back(action);
    }
    settings->addSeparator();
    menus_.releases = settings->addMenu(QStringLiteral("Minecraft 版本(&V)"));
    menus_.releases->setObjectName(QStringLiteral("版本菜单"));
    QAction *detect = settings->addAction(QStringLiteral("从服务器检测版本(&D)…"));
    detect->setObjectName(QStringLiteral("检测版本菜单项"));
    connect(detect, &QAction::triggered, this, &MainWindow::onDetectServerChosen);
    showProfileChecks();
}

// The releases offered, and the profile's own when it is another (as a server told it).
void MainWindow::showProfileChecks() {
    for (std::size_t i = 0; i < menus_.targetActions.size(); ++i)
        menus_.targetActions[i]->setChecked(targetEntries[i].target == texts_.target);
    menus_.releases->clear();
    auto *releases = new QActionGroup(menus_.releases);
    std::vector<vocabulary::GameVersion> offered(vocabulary::gameVersions().begin(),
                                                 vocabulary::gameVersions().end());
    if (std::ranges::find(offered, texts_.game) == offered.end())
        offered.push_back(texts_.game);
    std::ranges::sort(offered);
    for (const vocabulary::GameVersion release : offered) {
        QAction *action = menus_.releases->addAction(releaseCaption(release));
        action->setCheckable(true);
        action->setChecked(release == texts_.game);
        releases->addAction(action);
        connect(action, &QAction::triggered, this, [this, release] { onReleaseChosen(release); });
    }
}

void MainWindow::onTargetChosen(core::TargetServer target) {
    vocabulary::Profile profile = texts_.profile();
    profile.plugin = target;
    // A release the plugin never ran on gives way to the one its servers mostly ran.
    if (!ranOn(target, profile.game))
        profile.game = vocabulary::Profile(target).game;
    useProfile(profile);
}

void MainWindow::onReleaseChosen(vocabulary::GameVersion release) {
    useProfile({texts_.target, release});
}

void MainWindow::useProfile(const vocabulary::Profile &profile) {
    const bool turnLists =
        core::listsBottomUp(texts_.target) != core::listsBottomUp(profile.plugin);
    texts_.target = profile.plugin;
    texts_.game = profile.game;
    storage::saveProfile(profile);
    showProfileChecks();
    showOutputStatus();
    fillVocabulary();
    if (itemWindow_)
        static_cast<ItemWindow *>(itemWindow_.data())->fillVocabulary();
    // The folder's files are decoded for the plugin chosen.
    reloadFolderBrowser();
    // The sheets keep meaning the same files: their lists show in the new plugin's order.
    if (turnLists) {
        history_->changeEveryState([](mob::MobSheet &sheet) { mob::reverseBottomUpLists(sheet); });
        if (itemWindow_)
            static_cast<ItemWindow *>(itemWindow_.data())->reverseBottomUpLists();
    }
}

void MainWindow::onDetectServerChosen() {
    const std::optional<QString> folder = storage::outputFolderPath(texts_.output);
    offerDetectedServer(folder.value_or(QString()), true);
}

bool MainWindow::offerDetectedServer(const QString &folder, bool tellNothingFound) {
    const storage::DetectedServer found = storage::detectServer(folder);
    if (!found.plugin && !found.game) {
        if (tellNothingFound)
            showMessage(QStringLiteral("文件夹(%1)不是服务器的 plugins/MythicMobs，或者其中没有 "
                                       "MythicMobs 的 jar 和服务器的版本信息，无法检测。"
                                       "请在“设置”菜单中选择版本。")
                            .arg(folder),
                        true);
        return false;
    }
    vocabulary::Profile profile = texts_.profile();
    QStringList told;
    if (found.plugin) {
        profile.plugin = *found.plugin;
        told << QStringLiteral("%1（%2）")
                    .arg(QString::fromUtf8(*found.plugin == core::TargetServer::Mm4
                                               ? "MythicMobs 4"
                                               : "MythicMobs 5"),
                         found.pluginSource);
    }
    if (found.game) {
        profile.game = *found.game;
        told << QStringLiteral("%1（%2）").arg(releaseCaption(*found.game), found.gameSource);
    } else if (!ranOn(profile.plugin, profile.game)) {
        profile.game = vocabulary::Profile(profile.plugin).game;
    }
    const QString detected =
        QStringLiteral("检测到服务器：%1。").arg(told.join(QStringLiteral("，")));
    if (profile == texts_.profile()) {
        if (tellNothingFound)
            showMessage(detected + QStringLiteral("与当前的设置相同。"), false);
        return true;
    }
    if (!askQuestion(detected +
                     QStringLiteral("\n改为按 %1 生成配置吗？（之后仍可在“设置”菜单中更改）")
                         .arg(profileCaption(profile))))
        return false;
    useProfile(profile);
    return true;
}

void MainWindow::askServerOnFirstStart() {
    if (storage::loadProfile())
        return;
    if (const std::optional<QString> folder = storage::outputFolderPath(texts_.output);
        folder && offerDetectedServer(*folder, false))
        return;
    QStringList choices;
    const std::span<const vocabulary::Profile> profiles = vocabulary::profiles();
    for (const vocabulary::Profile &profile : profiles)
        choices << profileCaption(profile);
    const std::optional<int> chosen =
        askChoice(QStringLiteral("选择服务器"),
                  QStringLiteral("配置要给哪种服务器使用？\n"
                                 "MythicMobs 4 的文件用 GBK 编码（旧版中文 Windows 服务器），"
                                 "MythicMobs 5 的用 UTF-8。\n"
                                 "列表中的怪物、附魔、药水效果等按所选的 Minecraft 版本提供。\n"
                                 "之后可在“设置”菜单中更改。"),
                  choices, static_cast<int>(choices.size()) - 1);
    // Without an answer the editor keeps writing as before, and asks again at the next start.
    if (chosen)
        useProfile(profiles[static_cast<std::size_t>(*chosen)]);
}

void MainWindow::fillVocabulary() {
    const vocabulary::Profile profile = texts_.profile();
    QComboBox *entityTypes = controls_.entityTypeBox;
    const bool firstFill = comboRowCount(entityTypes) == 0;
    const std::string chosen = firstFill ? std::string("ARMOR_STAND") : chosenKey(entityTypes);
    fillRows(entityTypes, vocabulary::shownRows(vocabulary::List::EntityTypes, profile));
    showKey(entityTypes, vocabulary::List::EntityTypes, chosen, profile);
    for (QLineEdit *equipment :
         {controls_.mainHandEdit, controls_.offHandEdit, controls_.helmetEdit,
          controls_.chestplateEdit, controls_.leggingsEdit, controls_.bootsEdit})
        completeNames(equipment, vocabulary::List::Materials, profile);
}

} // namespace ui
