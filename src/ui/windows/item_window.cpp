// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/item_window.h"

#include <QCloseEvent>
#include <QShortcut>

#include "item/banner_patterns.h"
#include "item/item_config.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/row_list.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/banner_layer_dialog.h"
#include "ui/windows/enchantment_dialog.h"
#include "ui/windows/item_attribute_dialog.h"
#include "ui/windows/potion_effect_dialog.h"
#include "ui/windows/preview_window.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {

ItemWindow::ItemWindow(SharedTexts &shared) : shared_(shared) {
    setObjectName(QStringLiteral("ItemWindow"));
    setUpWindow(this, itemWindowSpec);
    controls_ = buildControls<ItemWindowControls>(this, itemWindowControls);
    makeGrowable(this, itemWindowGrowth);
    const ItemWindowControls &c = controls_;

    connect(c.attributeAddButton, &QPushButton::clicked, this, &ItemWindow::onAttributeAddClicked);
    connect(c.enchantmentAddButton, &QPushButton::clicked, this,
            &ItemWindow::onEnchantmentAddClicked);
    connect(c.potionEffectAddButton, &QPushButton::clicked, this,
            &ItemWindow::onPotionEffectAddClicked);
    connect(c.bannerLayerAddButton, &QPushButton::clicked, this,
            &ItemWindow::onBannerLayerAddClicked);
    connect(c.clearSheetButton, &QPushButton::clicked, this, &ItemWindow::onItemClearClicked);
    connect(c.previewButton, &QPushButton::clicked, this, &ItemWindow::onItemPreviewClicked);
    connect(c.openConfigButton, &QPushButton::clicked, this, &ItemWindow::onOpenConfigClicked);
    connect(c.generateButton, &QPushButton::clicked, this, &ItemWindow::onItemGenerateClicked);
    bindDeleteRow(c.attributeDeleteButton, c.attributeList);
    bindClearList(c.attributeClearButton, c.attributeList);
    bindDeleteRow(c.enchantmentDeleteButton, c.enchantmentList);
    bindClearList(c.enchantmentClearButton, c.enchantmentList);
    bindDeleteRow(c.potionEffectDeleteButton, c.potionEffectList);
    bindClearList(c.potionEffectClearButton, c.potionEffectList);
    bindDeleteRow(c.bannerLayerDeleteButton, c.bannerLayerList);
    bindClearList(c.bannerLayerClearButton, c.bannerLayerList);
    // A row opens the dialog that adds such rows, filled with it.
    makeRowList(c.attributeList, [this](int row) {
        openWindow(new ItemAttributeDialog(this, profile(), controls_.attributeList, row), true);
    });
    makeRowList(c.enchantmentList, [this](int row) {
        openWindow(new EnchantmentDialog(this, profile(), controls_.enchantmentList, row), true);
    });
    makeRowList(c.potionEffectList, [this](int row) {
        openWindow(new PotionEffectDialog(
                       this, profile(), controls_.potionEffectList, potionColour_,
                       [this] { showPotionColour(); }, row),
                   true);
    });
    makeRowList(c.bannerLayerList, [this](int row) {
        openWindow(new BannerLayerDialog(this, profile(), controls_.bannerLayerList, row), true);
    });
    // The label is the context: it goes before the list when the window is destroyed, and the
    // list still reports its rows going then.
    onRowsChanged(c.bannerLayerList, c.bannerLayerWarningLabel,
                  [this] { onBannerLayersChanged(); });
    setWarningColour(c.bannerLayerWarningLabel);
    // The window has no menu bar; the keys of MainWindow's 打开, 保存 and 预览 work here all the
    // same.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this), &QShortcut::activated, this,
            &ItemWindow::onOpenConfigClicked);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
            &ItemWindow::onItemGenerateClicked);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, this,
            &ItemWindow::onItemPreviewClicked);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this),
            &QShortcut::activated, this, &ItemWindow::onSaveAsClicked);
    connect(c.saveAsButton, &QPushButton::clicked, this, &ItemWindow::onSaveAsClicked);
    connect(c.othersButton, &QPushButton::clicked, this, &ItemWindow::onOthersClicked);

    onItemWindowCreated();
    history_ = new SheetHistory<item::ItemSheet>(
        this, [this] { return readItemSheet(); },
        [this](const item::ItemSheet &sheet) { writeItemSheet(sheet); });
    for (QLineEdit *field : {c.identifierEdit, c.materialEdit, c.dataValueEdit, c.displayNameEdit})
        history_->watch(field);
    history_->watch(c.descriptionBox);
    for (QListWidget *list :
         {c.attributeList, c.enchantmentList, c.potionEffectList, c.bannerLayerList})
        history_->watch(list);
    history_->onStateChanged([this] { refreshTitle(); });
    refreshTitle();
}

void ItemWindow::closeEvent(QCloseEvent *event) {
    if (!settleUnsavedEdits()) {
        event->ignore();
        return;
    }
    // The dialogs write into this window's lists; none of them stays behind without it.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            child->close();
    QWidget::closeEvent(event);
}

void ItemWindow::onItemWindowCreated() {
    const ItemWindowControls &c = controls_;
    // What each field becomes in the file, with an example.
    const std::pair<QWidget *, const char *> fileTips[] = {
        {c.identifierEdit,
         "物品代号：既是文件名（Sword 存为 Items/Sword.yml），也是配置中的物品名，"
         "用于给予物品，例如：Sword"},
        {c.materialEdit, "物品材质，写入 Id，例如：DIAMOND_SWORD"},
        {c.displayNameEdit, "物品显示的名称，写入 Display，例如：&6烈焰之剑"},
        {c.descriptionBox, "物品描述，每行写入 Lore 的一行，例如：&7由火焰锻造"},
        {c.attributeList, "写入 Attributes 的行，例如：MovementSpeed: 0.1"},
        {c.enchantmentList, "写入 Enchantments 的行，例如：- DAMAGE_ALL:5"},
        {c.potionEffectList, "写入 PotionEffects 的行，例如：- SPEED 20 0"},
        {c.bannerLayerList, "写入 BannerLayers 的行"},
    };
    for (const auto &[control, tip] : fileTips)
        setBalloonTip(control, QString::fromUtf8(tip));
    listClear(controls_.enchantmentList);
    listClear(controls_.attributeList);
    listClear(controls_.potionEffectList);
    listClear(controls_.bannerLayerList);
    fillVocabulary();
}

void ItemWindow::fillVocabulary() {
    completeNames(controls_.materialEdit, vocabulary::List::Materials, profile());
    setBalloonTip(controls_.dataValueEdit, QStringLiteral("物品耐久（数据值），写入 %1，例如：0")
                                               .arg(toQString(item::dataKey(target()))));
}

void ItemWindow::reverseBottomUpLists() {
    history_->changeEveryState([](item::ItemSheet &sheet) { item::reverseBottomUpLists(sheet); });
}

core::TargetServer ItemWindow::target() const {
    return shared_.target;
}

vocabulary::Profile ItemWindow::profile() const {
    return shared_.profile();
}

void ItemWindow::onAttributeAddClicked() {
    openWindow(new ItemAttributeDialog(this, profile(), controls_.attributeList), true);
}

void ItemWindow::onEnchantmentAddClicked() {
    openOrRaise(enchantmentDialog_, [this] {
        return new EnchantmentDialog(this, profile(), controls_.enchantmentList);
    });
}

void ItemWindow::onPotionEffectAddClicked() {
    openWindow(new PotionEffectDialog(this, profile(), controls_.potionEffectList, potionColour_,
                                      [this] { showPotionColour(); }),
               true);
}

void ItemWindow::onBannerLayerAddClicked() {
    openWindow(new BannerLayerDialog(this, profile(), controls_.bannerLayerList), true);
}

void ItemWindow::onBannerLayersChanged() {
    const bool tooMany = static_cast<std::size_t>(listRowCount(controls_.bannerLayerList)) >
                         item::craftableBannerLayers;
    writeFrameLineText(controls_.bannerLayerWarningLabel,
                       tooMany ? toQString(item::tooManyBannerLayersWarning) : QString());
}

void ItemWindow::showPotionColour() {
    // The colour is part of the sheet, though no watched control holds it.
    if (history_)
        history_->noteChange();
    writeFrameLineText(controls_.potionColourLabel,
                       potionColour_ ? QStringLiteral("颜色 ") +
                                           toQString(item::formatRgbColour(*potionColour_))
                                     : QString());
}

void ItemWindow::onItemClearClicked() {
    if (!settleUnsavedEdits())
        return;
    const ItemWindowControls &c = controls_;
    for (QWidget *field :
         std::initializer_list<QWidget *>{c.identifierEdit, c.dataValueEdit, c.descriptionBox,
                                          c.materialEdit, c.displayNameEdit})
        writeText(field, QString());
    listClear(c.attributeList);
    listClear(c.enchantmentList);
    listClear(c.potionEffectList);
    listClear(c.bannerLayerList);
    potionColour_.reset();
    showPotionColour();
    // What is entered next is a new item, not the entry that was opened.
    opened_.reset();
    history_->reset();
}

item::ItemSheet ItemWindow::readItemSheet() const {
    const auto text = [](const QWidget *field) { return toDomainText(readText(field)); };
    const ItemWindowControls &c = controls_;
    item::ItemSheet sheet;
    sheet.identifier = text(c.identifierEdit);
    sheet.material = text(c.materialEdit);
    sheet.dataValue = text(c.dataValueEdit);
    sheet.displayName = text(c.displayNameEdit);
    sheet.description = text(c.descriptionBox);
    sheet.attributeRows = listRows(c.attributeList);
    sheet.enchantmentRows = listRows(c.enchantmentList);
    sheet.potionEffectRows = listRows(c.potionEffectList);
    sheet.bannerLayerRows = listRows(c.bannerLayerList);
    sheet.potionColour = potionColour_;
    return sheet;
}

} // namespace ui
