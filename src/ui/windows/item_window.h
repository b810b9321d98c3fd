// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "core/target_server.h"
#include "item/item_sheet.h"
#include "ui/toolkit/sheet_history.h"
#include "ui/windows/config_opening.h"
#include "ui/windows/item_layouts.h"
#include "ui/windows/shared_texts.h"

namespace ui {

// The item sheet: base fields, description, attribute, enchantment, potion effect and banner
// layer rows, the potion colour, and the buttons that preview and save its config. Not modal; the
// dialogs it opens are its children and close with it. A window of its own, without a parent
// widget: its window-modal dialogs then block it alone, not MainWindow too, and MainWindow
// deletes it.
class ItemWindow : public QWidget {
  public:
    // shared holds the text of the latest item generation, which outlives the window, and the
    // target server.
    explicit ItemWindow(SharedTexts &shared);

    // A snapshot of the controls that make up the item config.
    item::ItemSheet readItemSheet() const;
    // Opens an item file: one entry at once, one of several as the user picks it. The sheet
    // then saves back into that file (in item_window_open.cpp).
    void openConfigFile(const QString &path);
    // The target changed to one that writes the lists the other way round: the sheet, and
    // every state of its history, shows them turned over, so that it still means the same file.
    void reverseBottomUpLists();
    // Opens the named entry of an item file, without asking which.
    void openNamedEntry(const QString &path, const document::EntryName &entry);
    // The completion and the tips that depend on the profile, for the profile now chosen.
    void fillVocabulary();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void onItemWindowCreated();
    void onAttributeAddClicked();
    void onEnchantmentAddClicked();
    void onPotionEffectAddClicked();
    void onBannerLayerAddClicked();
    void onBannerLayersChanged();
    void showPotionColour();
    void onItemClearClicked();
    // In item_window_save.cpp.
    void onItemPreviewClicked();
    void onItemGenerateClicked();
    void onSaveAsClicked();
    // Generates the config of the sheet into the shared text, or shows why not.
    bool generateItemConfig(const item::ItemSheet &sheet);
    void saveOpenedEntry(const item::ItemSheet &sheet);
    // The opened entry as the sheet would save it, as the file would then hold it.
    std::optional<std::string> savedEntryText(const item::ItemSheet &sheet);
    // A new entry, or a copy, written into the file of that name below Items; a copy is held
    // from then on, while a new sheet stays one.
    // The file written, or nothing when it was refused (which is told).
    std::optional<QString> saveNewEntry(const QString &fileName, const std::string &identifier,
                                        const std::string &entryText, const item::ItemSheet &sheet,
                                        bool hold);
    // In item_window_open.cpp.
    void onOpenConfigClicked();
    void writeItemSheet(const item::ItemSheet &sheet);
    // Shows the entry of the held file in the sheet; from then on the sheet saves into it.
    void holdEntry(OpenedEntry opened);
    void onOthersClicked();
    void refreshTitle();
    // Asks whether to save the sheet's edits before they would be lost, for a new item as for
    // an opened entry; false when the user cancels or the save fails, so the caller stops.
    bool settleUnsavedEdits();

    // The server generation the config is written for, and the release it runs.
    core::TargetServer target() const;
    vocabulary::Profile profile() const;

    ItemWindowControls controls_;
    std::optional<item::RgbColour> potionColour_; // set through the potion effect dialog
    SharedTexts &shared_;
    // The entry of a file the sheet edits, which 生成配置 writes back into in place.
    std::optional<OpenedEntry> opened_;
    // Every state of the sheet since it was opened or cleared, and which of them is saved.
    SheetHistory<item::ItemSheet> *history_ = nullptr;
    QPointer<QWidget> enchantmentDialog_;
};

} // namespace ui
