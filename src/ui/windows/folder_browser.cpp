// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/folder_browser.h"

#include <string_view>

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include "core/yaml_entry.h"
#include "folder/text_match.h"
#include "folder/vanilla_names.h"
#include "storage/output_folder.h"
#include "ui/toolkit/widgets.h"

namespace ui {
namespace {

// Up to this many found entries every file opens; beyond, only the kinds do.
constexpr std::size_t entriesShownOpen = 500;
// A change in the folder is read once the changes have paused this long.
constexpr int changePause = 300;
// A reading that takes longer than this shows its progress.
constexpr int progressInterval = 100;

QPushButton *button(const char *name, const QString &caption) {
    auto *made = new QPushButton(caption);
    made->setObjectName(QString::fromUtf8(name));
    return made;
}

} // namespace

FolderBrowserWindow::FolderBrowserWindow(SharedTexts &shared, OpenEntry openEntry)
    : shared_(shared), openEntry_(std::move(openEntry)),
      scan_(this, [this](std::shared_ptr<const FolderScanResult> result) {
          onScanFinished(std::move(result));
      }) {
    setObjectName(QStringLiteral("FolderBrowserWindow"));
    setWindowTitle(QStringLiteral("Veltrane-MythicMobs文件夹"));
    buildControls();
    const FolderBrowserControls &c = controls_;

    connect(c.searchEdit, &QLineEdit::textChanged, this, &FolderBrowserWindow::onSearchChanged);
    connect(c.reloadButton, &QPushButton::clicked, this, &FolderBrowserWindow::reload);
    connect(c.cancelButton, &QPushButton::clicked, this, &FolderBrowserWindow::onCancelClicked);
    connect(c.entryTree, &QTreeView::activated, this, &FolderBrowserWindow::onEntryActivated);
    connect(c.entryTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderBrowserWindow::updateButtons);
    connect(c.entryTree, &QWidget::customContextMenuRequested, this,
            &FolderBrowserWindow::onContextMenu);
    connect(c.openButton, &QPushButton::clicked, this, &FolderBrowserWindow::onOpenClicked);
    connect(c.copyButton, &QPushButton::clicked, this, &FolderBrowserWindow::onCopyClicked);
    connect(c.deleteButton, &QPushButton::clicked, this, &FolderBrowserWindow::onDeleteClicked);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, c.searchEdit,
            [edit = c.searchEdit] {
                edit->setFocus();
                edit->selectAll();
            });
    connect(new QShortcut(QKeySequence::Refresh, this), &QShortcut::activated, this,
            &FolderBrowserWindow::reload);
    auto *remove = new QShortcut(QKeySequence::Delete, c.entryTree);
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &FolderBrowserWindow::onDeleteClicked);

    changeTimer_.setSingleShot(true);
    changeTimer_.setInterval(changePause);
    connect(&changeTimer_, &QTimer::timeout, this, &FolderBrowserWindow::reload);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &changeTimer_,
            qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &changeTimer_,
            qOverload<>(&QTimer::start));
    progressTimer_.setInterval(progressInterval);
    connect(&progressTimer_, &QTimer::timeout, this, &FolderBrowserWindow::onProgressTick);

    updateButtons();
    reload();
}

void FolderBrowserWindow::buildControls() {
    FolderBrowserControls &c = controls_;
    c.folderLabel = new QLabel;
    c.folderLabel->setObjectName(QStringLiteral("文件夹标签"));
    c.folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *searchCaption = new QLabel(QStringLiteral("查找(&F):"));
    c.searchEdit = new QLineEdit;
    c.searchEdit->setObjectName(QStringLiteral("搜索框"));
    c.searchEdit->setPlaceholderText(
        QStringLiteral("名称、显示名称、类型或文件中的字词，例如：骷髅 或 SkeletonKing"));
    c.searchEdit->setClearButtonEnabled(true);
    c.searchEdit->setAccessibleName(QStringLiteral("查找"));
    searchCaption->setBuddy(c.searchEdit);
    c.reloadButton = button("刷新按钮", QStringLiteral("重新读取"));
    c.reloadButton->setToolTip(QStringLiteral("重新读取并检查整个文件夹（F5）"));

    c.entryTree = new QTreeView;
    c.entryTree->setObjectName(QStringLiteral("条目树"));
    c.entryTree->setAccessibleName(QStringLiteral("条目"));
    c.entryTree->setModel(&model_);
    c.entryTree->setUniformRowHeights(true);
    c.entryTree->setAlternatingRowColors(true);
    c.entryTree->setContextMenuPolicy(Qt::CustomContextMenu);
    c.entryTree->header()->resizeSection(FolderEntryModel::NameColumn, 190);
    c.entryTree->header()->resizeSection(FolderEntryModel::DisplayColumn, 150);
    c.entryTree->header()->resizeSection(FolderEntryModel::TypeColumn, 120);

    c.openButton = button("打开按钮", QStringLiteral("打开"));
    c.copyButton = button("复制为按钮", QStringLiteral("复制为…"));
    c.deleteButton = button("删除按钮", QStringLiteral("删除"));
    c.problemsLabel = new QLabel(QStringLiteral("问题"));
    c.problemsLabel->setObjectName(QStringLiteral("问题标签"));
    c.problemList = new ProblemsPanel(
        nullptr, [this](const folder::Problem &problem) { onProblemActivated(problem); });
    c.progressBar = new QProgressBar;
    c.progressBar->setObjectName(QStringLiteral("进度条"));
    c.progressBar->setAccessibleName(QStringLiteral("读取进度"));
    c.progressBar->setFormat(QStringLiteral("%v/%m"));
    c.progressBar->setMinimumWidth(160);
    c.cancelButton = button("取消按钮", QStringLiteral("取消"));
    c.statusLabel = new QLabel;
    c.statusLabel->setObjectName(QStringLiteral("状态标签"));
    c.statusLabel->setWordWrap(true);
    c.progressBar->hide();
    c.cancelButton->hide();

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchCaption);
    searchRow->addWidget(c.searchEdit, 1);
    searchRow->addWidget(c.reloadButton);
    auto *entryButtons = new QHBoxLayout;
    entryButtons->addWidget(c.openButton);
    entryButtons->addWidget(c.copyButton);
    entryButtons->addWidget(c.deleteButton);
    entryButtons->addStretch(1);
    entryButtons->addWidget(c.progressBar);
    entryButtons->addWidget(c.cancelButton);
    auto *entries = new QWidget;
    auto *entriesLayout = new QVBoxLayout(entries);
    entriesLayout->setContentsMargins(0, 0, 0, 0);
    entriesLayout->addWidget(c.entryTree, 1);
    entriesLayout->addLayout(entryButtons);
    auto *problems = new QWidget;
    auto *problemsLayout = new QVBoxLayout(problems);
    problemsLayout->setContentsMargins(0, 0, 0, 0);
    problemsLayout->addWidget(c.problemsLabel);
    problemsLayout->addWidget(c.problemList, 1);
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("分隔条"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(entries);
    splitter->addWidget(problems);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(c.folderLabel);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);
    layout->addWidget(c.statusLabel);
    resize(760, 560);
}

void FolderBrowserWindow::reload() {
    changeTimer_.stop();
    const std::optional<QString> root = storage::outputFolderPath(shared_.output);
    if (!root) {
        controls_.statusLabel->setText(QStringLiteral(
            "程序所在的文件夹已不存在，请用“选择MythicMobs文件夹”选择服务器的文件夹！"));
        return;
    }
    controls_.folderLabel->setText(QStringLiteral("文件夹：%1").arg(*root));
    // Another folder's entries and problems are no longer this one's.
    if (shown_ && shown_->root != *root) {
        shown_.reset();
        model_.show(std::make_shared<const folder::Folder>(), std::nullopt);
        controls_.problemList->showProblems({});
        controls_.problemsLabel->setText(QStringLiteral("问题"));
        updateButtons();
    }
    scan_.start(*root, shared_.target, folder::vanillaNames(shared_.profile()));
    progressTimer_.start();
}

void FolderBrowserWindow::onProgressTick() {
    const FolderBrowserControls &c = controls_;
    if (!scan_.running()) {
        progressTimer_.stop();
        return;
    }
    const FolderScan::Steps steps = scan_.steps();
    c.progressBar->setRange(0, int(steps.total));
    c.progressBar->setValue(int(steps.done));
    c.progressBar->show();
    c.cancelButton->show();
    c.statusLabel->setText(
        QStringLiteral("正在读取并检查文件夹中的 %1 个文件…").arg(steps.total / 2));
}

void FolderBrowserWindow::onCancelClicked() {
    scan_.cancel();
    progressTimer_.stop();
    controls_.progressBar->hide();
    controls_.cancelButton->hide();
    controls_.statusLabel->setText(shown_
                                       ? QStringLiteral("已取消读取；列出的仍是上一次读取的内容。")
                                       : QStringLiteral("已取消读取。"));
}

void FolderBrowserWindow::onScanFinished(std::shared_ptr<const FolderScanResult> result) {
    const FolderBrowserControls &c = controls_;
    progressTimer_.stop();
    c.progressBar->hide();
    c.cancelButton->hide();
    TreeState state = treeState();
    if (nextCurrent_)
        state.current = std::exchange(nextCurrent_, std::nullopt);
    const bool first = !shown_ || shown_->root != result->root;
    shown_ = std::move(result);
    if (!shown_->error.isEmpty()) {
        model_.show(std::shared_ptr<const folder::Folder>(shown_, &shown_->folder), {});
        c.problemList->showProblems({});
        c.problemsLabel->setText(QStringLiteral("问题"));
        c.statusLabel->setText(shown_->error);
        // The folder may yet be made or chosen; watching where it would be notices it.
        watch({shown_->root});
        updateButtons();
        return;
    }
    showFound();
    if (!first)
        restoreTreeState(state);
    c.statusLabel->setText(
        QStringLiteral("%1 个文件，%2 个条目，%3 个问题；读取并检查用时 %4 毫秒。")
            .arg(shown_->folder.files.size())
            .arg(shown_->folder.entries.size())
            .arg(shown_->problems.size())
            .arg(shown_->milliseconds));
    watch(shown_->watched);
}

void FolderBrowserWindow::watch(const QStringList &paths) {
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty())
        watcher_.removePaths(watched);
    QStringList existing;
    for (const QString &path : paths)
        if (QFileInfo::exists(path))
            existing << path;
    if (!existing.isEmpty())
        watcher_.addPaths(existing);
}

void FolderBrowserWindow::onSearchChanged() {
    if (!shown_)
        return;
    showFound();
}

void FolderBrowserWindow::showFound() {
    const std::string query = toDomainText(controls_.searchEdit->text());
    std::optional<std::vector<std::uint32_t>> found;
    if (!folder::splitWords(query).empty())
        found = folder::findEntries(shown_->folder, query);
    model_.show(std::shared_ptr<const folder::Folder>(shown_, &shown_->folder), found);
    expandByDefault();
    updateButtons();
    showProblemsOf(found);
}

void FolderBrowserWindow::showProblemsOf(const std::optional<std::vector<std::uint32_t>> &found) {
    const FolderBrowserControls &c = controls_;
    const std::vector<folder::Problem> &all = shown_->problems;
    if (!found) {
        c.problemList->showProblems(all);
        c.problemsLabel->setText(QStringLiteral("问题（%1）").arg(all.size()));
        return;
    }
    // Those of the entries found, and of their files as a whole.
    const folder::Folder &shown = shown_->folder;
    std::set<std::pair<std::string_view, std::string_view>> entries;
    for (const std::uint32_t number : *found) {
        const folder::Entry &entry = shown.entries[number];
        const std::string_view path = shown.files[entry.file].path;
        entries.insert({path, entry.identifier});
        entries.insert({path, {}});
    }
    std::vector<folder::Problem> problems;
    for (const folder::Problem &problem : all)
        if (entries.contains({problem.file, problem.entry}))
            problems.push_back(problem);
    c.problemsLabel->setText(QStringLiteral("问题（找到的条目中 %1 个，共 %2 个）")
                                 .arg(problems.size())
                                 .arg(all.size()));
    c.problemList->showProblems(std::move(problems));
}

void FolderBrowserWindow::expandByDefault() {
    QTreeView *tree = controls_.entryTree;
    if (model_.shownEntryCount() <= entriesShownOpen) {
        tree->expandAll();
        return;
    }
    for (int kind = 0; kind < model_.rowCount(); ++kind)
        tree->expand(model_.index(kind, 0));
}

FolderBrowserWindow::TreeState FolderBrowserWindow::treeState() const {
    TreeState state;
    const folder::Folder *shown = model_.folder();
    if (!shown)
        return state;
    const QTreeView *tree = controls_.entryTree;
    for (int k = 0; k < model_.rowCount(); ++k) {
        const QModelIndex kind = model_.index(k, 0);
        if (!tree->isExpanded(kind))
            continue;
        state.openKinds.insert(*model_.kindAt(kind));
        for (int f = 0; f < model_.rowCount(kind); ++f) {
            const QModelIndex file = model_.index(f, 0, kind);
            const std::string &path = shown->files[*model_.fileAt(file)].path;
            state.shownFiles.insert(path);
            if (tree->isExpanded(file))
                state.openFiles.insert(path);
        }
    }
    if (const std::optional<std::uint32_t> entry = currentEntry()) {
        const folder::Entry &current = shown->entries[*entry];
        state.current = {shown->files[current.file].path, current.identifier};
    }
    return state;
}

void FolderBrowserWindow::restoreTreeState(const TreeState &state) {
    QTreeView *tree = controls_.entryTree;
    const folder::Folder &shown = shown_->folder;
    const bool openByDefault = model_.shownEntryCount() <= entriesShownOpen;
    for (int k = 0; k < model_.rowCount(); ++k) {
        const QModelIndex kind = model_.index(k, 0);
        tree->setExpanded(kind, state.openKinds.contains(*model_.kindAt(kind)));
        for (int f = 0; f < model_.rowCount(kind); ++f) {
            const QModelIndex file = model_.index(f, 0, kind);
            const std::string &path = shown.files[*model_.fileAt(file)].path;
            tree->setExpanded(file, state.shownFiles.contains(path) ? state.openFiles.contains(path)
                                                                    : openByDefault);
        }
    }
    if (!state.current)
        return;
    for (std::uint32_t i = 0; i < shown.entries.size(); ++i)
        if (shown.entries[i].identifier == state.current->second &&
            shown.files[shown.entries[i].file].path == state.current->first) {
            const QModelIndex index = model_.indexOfEntry(i);
            if (index.isValid())
                tree->setCurrentIndex(index);
            return;
        }
}

std::optional<std::uint32_t> FolderBrowserWindow::currentEntry() const {
    return model_.entryAt(controls_.entryTree->currentIndex());
}

void FolderBrowserWindow::updateButtons() {
    const bool entry = currentEntry().has_value();
    for (QPushButton *button : {controls_.openButton, controls_.copyButton, controls_.deleteButton})
        button->setEnabled(entry);
}

void FolderBrowserWindow::onEntryActivated(const QModelIndex &index) {
    if (const std::optional<std::uint32_t> entry = model_.entryAt(index))
        openEntry(*entry);
}

void FolderBrowserWindow::onContextMenu(const QPoint &at) {
    const QModelIndex index = controls_.entryTree->indexAt(at);
    if (!model_.entryAt(index))
        return;
    controls_.entryTree->setCurrentIndex(index);
    QMenu menu(this);
    connect(menu.addAction(QStringLiteral("打开(&O)")), &QAction::triggered, this,
            &FolderBrowserWindow::onOpenClicked);
    connect(menu.addAction(QStringLiteral("复制为(&C)…")), &QAction::triggered, this,
            &FolderBrowserWindow::onCopyClicked);
    connect(menu.addAction(QStringLiteral("删除(&D)")), &QAction::triggered, this,
            &FolderBrowserWindow::onDeleteClicked);
    menu.exec(controls_.entryTree->viewport()->mapToGlobal(at));
}

void FolderBrowserWindow::onProblemActivated(const folder::Problem &problem) {
    if (!shown_)
        return;
    const folder::Folder &shown = shown_->folder;
    // The entry the line stands in: the last of its name in the file that starts before it. The
    // panel lists the problems of what the tree shows, so its row is there.
    std::optional<std::uint32_t> found;
    std::optional<std::uint32_t> file;
    for (std::uint32_t i = 0; i < shown.files.size() && !file; ++i)
        if (shown.files[i].path == problem.file)
            file = i;
    for (std::uint32_t i = 0; i < shown.entries.size(); ++i) {
        const folder::Entry &entry = shown.entries[i];
        if (file && entry.file == *file && entry.identifier == problem.entry &&
            entry.line <= problem.line)
            found = i;
    }
    if (!found) {
        // A problem of the whole file: its row is shown.
        if (!file)
            return;
        controls_.entryTree->setCurrentIndex(model_.indexOfFile(*file));
        controls_.entryTree->scrollTo(controls_.entryTree->currentIndex());
        return;
    }
    selectEntry(*found);
    openEntry(*found);
}

void FolderBrowserWindow::selectEntry(std::uint32_t entry) {
    const QModelIndex index = model_.indexOfEntry(entry);
    controls_.entryTree->setCurrentIndex(index);
    controls_.entryTree->scrollTo(index);
}

QString FolderBrowserWindow::pathOf(const FolderScanResult &reading,
                                    const folder::ConfigFile &file) {
    return QDir::toNativeSeparators(QDir(reading.root).filePath(toQString(file.path)));
}

document::EntryName FolderBrowserWindow::entryName(const FolderScanResult &reading,
                                                   const folder::Entry &entry) {
    const folder::ConfigFile &file = reading.folder.files[entry.file];
    const std::string_view name = file.tree.scalar(file.text, entry.key);
    std::size_t occurrence = 0;
    for (const core::yaml::Pair &pair :
         core::yaml::pairsOf(file.text, file.tree, file.tree.root())) {
        if (pair.keyNode == entry.key)
            break;
        if (pair.key == name)
            ++occurrence;
    }
    return {std::string(name), occurrence};
}

void FolderBrowserWindow::openEntry(std::uint32_t number) {
    const std::shared_ptr<const FolderScanResult> reading = shown_;
    const folder::Entry &entry = reading->folder.entries[number];
    openEntry_(entry.kind, pathOf(*reading, reading->folder.files[entry.file]),
               entryName(*reading, entry));
}

} // namespace ui
