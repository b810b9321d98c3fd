// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files and texts that once froze the program: a pipe, a device or a huge or deep file opened
// as a config, and a message naming a path of megabytes.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "storage/file_reading.h"
#include "ui/toolkit/message.h"
#include "ui_fixture.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using testsupport::GuiTest;

// Ends the run with a message when the test has not finished within a minute, instead of
// hanging it (ctest runs each test in a process of its own).
class Watchdog {
  public:
    explicit Watchdog(const char *what)
        : thread_([this, what] {
              std::unique_lock lock(mutex_);
              if (!finished_.wait_for(lock, std::chrono::minutes(1), [this] { return done_; })) {
                  std::fprintf(stderr, "%s did not finish\n", what);
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;
};

const QString messageHead = QStringLiteral("无法写入文件“");
const QString messageTail = QStringLiteral("”：磁盘空间不足。");

QString messageNaming(qsizetype pathLength) {
    return messageHead + QString(pathLength, QLatin1Char('a')) + messageTail;
}

void expectCut(const QString &shown, const QString &text) {
    if (text.size() <= ui::messageTextLimit) {
        EXPECT_EQ(shown, text);
        return;
    }
    EXPECT_LE(shown.size(), ui::messageTextLimit);
    EXPECT_TRUE(shown.startsWith(messageHead + QStringLiteral("aaa")))
        << shown.left(50).toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("aaa") + messageTail))
        << shown.right(50).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("…")));
}

using MessageGuardTest = GuiTest;

TEST_F(MessageGuardTest, EveryBoxShowsAtMostTheLimitCutInTheMiddle) {
    const qsizetype frame = messageNaming(0).size();
    const QString texts[] = {
        messageNaming(10),
        messageNaming(ui::messageTextLimit - frame),     // exactly the limit
        messageNaming(ui::messageTextLimit - frame + 1), // one over
        messageNaming(4 * 1024 * 1024),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.size());
        messages.clear();
        questions.clear();
        saveQuestions.clear();
        answers.push_back(true);
        saveAnswers.push_back(ui::SaveAnswer::Discard);
        ui::showMessage(text, true);
        EXPECT_TRUE(ui::askQuestion(text));
        EXPECT_EQ(ui::askToSave(text), ui::SaveAnswer::Discard);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].warning);
        ASSERT_EQ(questions.size(), 1u);
        ASSERT_EQ(saveQuestions.size(), 1u);
        for (const QString &shown : {messages[0].text, questions[0], saveQuestions[0]})
            expectCut(shown, text);
    }
}

TEST_F(MessageGuardTest, TheRealBoxGetsTheCutTextAndKeepsItsCaptionAndButton) {
    ui::setMessageSink({});
    struct Shown {
        QString text;
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
    };
    std::optional<Shown> shown;
    // Looks for the box while it runs, and closes it with its OK button.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = Shown{box->text(), box->windowTitle(), box->icon(), box->buttons().size()};
        box->button(QMessageBox::Ok)->click();
    });
    closer.start();
    const QString text = messageNaming(4 * 1024 * 1024);
    {
        const Watchdog watchdog("showing a message naming a path of megabytes");
        ui::showMessage(text, true);
    }
    closer.stop();
    ASSERT_TRUE(shown.has_value());
    expectCut(shown->text, text);
    EXPECT_EQ(shown->caption, QStringLiteral("警告"));
    EXPECT_EQ(shown->icon, QMessageBox::Warning);
    EXPECT_EQ(shown->buttons, 1);
}

#ifdef Q_OS_UNIX

using OpeningTest = GuiTest;

// Each is refused at once with what it is, not read until memory or patience runs out.
TEST_F(OpeningTest, WhatCannotBeAConfigIsRefusedAtOnceWithTheReason) {
    ui::MainWindow &window = openMainWindow();
    struct Case {
        const char *what;
        std::function<QString()> make;
        QString says;
    };
    const Case cases[] = {
        {"a pipe without a writer",
         [&] {
             const QString path = workPath(QStringLiteral("僵尸.yml"));
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
         },
         QStringLiteral("是一个管道(FIFO)，不是普通文件，无法打开。")},
        {"a link to /dev/zero",
         [&] {
             const QString path = workPath(QStringLiteral("zero.yml"));
             return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
         },
         QStringLiteral("是一个设备")},
        {"100 GB, sparse",
         [&] {
             QFile file(workPath(QStringLiteral("huge.yml")));
             const bool made =
                 file.open(QIODevice::WriteOnly) && file.resize(qint64(100) * 1024 * 1024 * 1024);
             return made ? file.fileName() : QString();
         },
         QStringLiteral("有 100 GB，超过了 64 MB 的上限")},
        {"a hundred thousand levels deep",
         [&] {
             QFile file(workPath(QStringLiteral("deep.yml")));
             const bool made = file.open(QIODevice::WriteOnly) &&
                               file.write("Mob: " + QByteArray(100'000, '[') + "\n") > 0;
             return made ? file.fileName() : QString();
         },
         QStringLiteral("嵌套超过50层")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.make();
        ASSERT_FALSE(path.isEmpty());
        messages.clear();
        {
            const Watchdog watchdog(c.what);
            window.openConfigFile(path);
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].warning);
        EXPECT_TRUE(messages[0].text.contains(QFileInfo(path).fileName()))
            << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(c.says)) << messages[0].text.toStdString();
    }
}

// A file that takes long to read shows its progress, and 取消 leaves the window as it was.
TEST_F(OpeningTest, ALongReadingShowsItsProgressAndCanBeCancelled) {
    ui::MainWindow &window = openMainWindow();
    QFile file(workPath(QStringLiteral("many.yml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray text;
    for (int i = 0; i < 100'000; ++i)
        text += "Mob" + QByteArray::number(i) + ":\n  Type: ZOMBIE\n  Health: 20\n";
    file.write(text);
    file.close();
    bool progressShown = false;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (!progress || progress->objectName() != QStringLiteral("读取进度"))
            return;
        progressShown = true;
        for (auto *button : progress->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("取消"))
                button->click();
    });
    cancel.start(10);
    {
        const Watchdog watchdog("cancelling a long reading");
        window.openConfigFile(file.fileName());
    }
    cancel.stop();
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(window.findChild<QDialog *>(QStringLiteral("EntryChoiceDialog")), nullptr);
}

#endif

} // namespace
