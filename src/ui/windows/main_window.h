// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include "folder/folder_model.h"
#include "mob/mob_sheet.h"
#include "storage/settings.h"
#include "ui/toolkit/sheet_history.h"
#include "ui/windows/config_opening.h"
#include "ui/windows/entry_window.h"
#include "ui/windows/main_window_layout.h"
#include "ui/windows/shared_texts.h"
#include "ui/windows/skill_dialog.h"

namespace ui {

// The window the program opens at start: the mob sheet, the buttons that open every other
// window, and the shared texts, which live as long as it does.
class MainWindow : public QWidget {
  public:
    MainWindow();
    ~MainWindow() override; // with the item and entry windows, which are no child widgets

    // A snapshot of the controls that make up the mob config.
    mob::MobSheet readMobSheet() const;
    SharedTexts &sharedTexts() { return texts_; }
    // Opens a mob file: one entry at once, one of several as the user picks it. The sheet then
    // saves back into that file (in main_window_open.cpp).
    void openConfigFile(const QString &path);
    // At the first start, when no server profile is stored: the one the MythicMobs folder's
    // server tells, or the one the user chooses (in main_window_profile.cpp).
    void askServerOnFirstStart();
    // The window that edits entries of the kind (skills, drop tables, random spawns), opened or
    // brought to the front; none for mobs and items, which this window and ItemWindow edit.
    EntryWindow *entryWindow(folder::Kind kind);
    // Opens the named entry of a mob file, without asking which (in main_window_open.cpp).
    void openNamedEntry(const QString &path, const document::EntryName &entry);
    // Opens an entry the folder browser shows in the editor of its kind (in
    // main_window_folder.cpp).
    void openFolderEntry(folder::Kind kind, const QString &path, const document::EntryName &entry);

  protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void onMainWindowCreated();
    void onKillMessageAddClicked();
    void onDropTypeSelected(); // in main_window_drops.cpp
    void onDropAddClicked();
    void onOptionAddClicked();
    // The option dialog for the entity chosen, adding rows or editing the row given (-1 for none).
    void openOptionDialog(int editedRow);
    void onAiAddClicked();
    void onSkillAddClicked();
    // What the skill dialog of the mob's skills knows of the folder's metaskills.
    SkillDialogUse skillDialogUse();
    // Double click, F2 or 编辑 on a row: the dialog that adds such rows, filled with it; the
    // drops and kill messages have no dialog, and their rows are edited as the line they write.
    void onDropRowEdit(int row);
    void onKillMessageRowEdit(int row);
    void onMobClearClicked();
    void onMobGenerateClicked();
    void onMobPreviewClicked();
    void onItemEditorClicked();
    void onRandomSpawnClicked();
    void onColourCodesClicked();
    void onCommandListClicked();
    void onVariableListClicked();
    void onLanguageClicked();
    // Runs the generation on the sheet, warns about a missing base field and updates the
    // shared texts; callers then look at mobConfigReady.
    void generateMobConfig(const mob::MobSheet &sheet);

    // In main_window_open.cpp.
    void onOpenConfigClicked();
    void writeMobSheet(const mob::MobSheet &sheet);
    // Shows the entry of the held file in the sheet; from then on the sheet saves into it.
    void holdEntry(OpenedEntry opened);
    void onOthersChosen();
    // The title names the file and entry the sheet edits, and says when edits are not saved.
    void refreshTitle();

    // In main_window_save.cpp.
    void saveOpenedEntry(const mob::MobSheet &sheet);
    // The opened entry as the sheet would save it, as the file would then hold it.
    std::optional<std::string> savedEntryText(const mob::MobSheet &sheet);
    // A new entry, or a copy, written into the file of that name below mobs; a copy is held
    // from then on, while a new sheet stays one (saved again, it writes the file of its
    // identifier anew).
    // The file written, or nothing when it was refused (which is told).
    std::optional<QString> saveNewEntry(const QString &fileName, const std::string &identifier,
                                        const std::string &entryText, const mob::MobSheet &sheet,
                                        bool hold);
    // Asks whether to save the sheet's edits before they would be lost, for a new mob as for
    // an opened entry; false when the user cancels or the save fails, so the caller stops.
    bool settleUnsavedEdits();

    // In main_window_menus.cpp.
    void buildMenus();
    void buildFileMenu();
    void buildNewMenu(QMenu *file);
    void buildEditMenu();
    void buildHelpMenu();
    void showRecentFiles(QMenu *menu);
    void onRecentFileChosen(const storage::RecentFile &file);
    void onChooseFolderChosen();
    void onOpenOutputFolderChosen();
    void onSaveAsChosen(); // in main_window_save.cpp
    void showOutputStatus();
    // In main_window_folder.cpp: the folder browser, opened beside this window.
    void onFolderBrowserChosen();
    // The folder browser reads the folder anew after the folder or the target changed.
    void reloadFolderBrowser();

    // In main_window_profile.cpp.
    void buildSettingsMenu();
    void onTargetChosen(core::TargetServer target);
    void onReleaseChosen(vocabulary::GameVersion release);
    void onDetectServerChosen();
    // Tells what the folder's server is and offers its profile; true when one was taken.
    bool offerDetectedServer(const QString &folder, bool tellNothingFound);
    void useProfile(const vocabulary::Profile &profile);
    void showProfileChecks();
    // The lists and completions that depend on the profile, filled anew; the entity row chosen
    // stays chosen (in its spelling of the profile).
    void fillVocabulary();

    // The lists that carry the sheet, in the order they are cleared.
    std::array<QListWidget *, 5> sheetLists() const;

    MainWindowControls controls_;
    // The menu bar is no row of the control table: it lies in the band above the groups.
    struct Menus {
        QMenuBar *bar = nullptr;
        QLabel *status = nullptr;             // target server (and folder) beside the menus
        std::vector<QAction *> targetActions; // in the order of the 设置 menu
        QMenu *releases = nullptr;            // the Minecraft releases to choose from
    } menus_;
    SharedTexts texts_;
    // The entry of a file the sheet edits, which 生成配置 writes back into in place.
    std::optional<OpenedEntry> opened_;
    // Every state of the sheet since it was opened or cleared, and which of them is saved.
    SheetHistory<mob::MobSheet> *history_ = nullptr;
    // The reference windows that are not modal, raised again rather than opened twice.
    QPointer<QWidget> itemWindow_, colourCodeWindow_, commandListWindow_, variableListWindow_;
    // The windows of skills, drop tables and random spawns, one of each kind.
    std::map<folder::Kind, QPointer<QWidget>> entryWindows_;
    // The folder browser, a window of its own like the item window.
    QPointer<QWidget> folderBrowser_;
};

} // namespace ui
