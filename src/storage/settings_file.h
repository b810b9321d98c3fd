// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The files QSettings reads as it is made, checked before it is: one that is a pipe would keep
// the program from starting (QSettings waits for a writer), one of gigabytes would fill its
// memory. Such a file is left alone and this run's settings go elsewhere.
namespace storage {

// More than the editor's settings ever take, by far.
inline constexpr qint64 settingsSizeLimit = 1024 * 1024;

// The files a QSettings of the application's organization and name reads on this host, where
// they are files: user holds the application's file, the lock file QSettings takes to write it
// and the organization's file; system the same two files for every user. Both are empty where
// the settings live elsewhere (the Windows registry, the preferences of macOS).
struct SettingsFiles {
    QStringList user;
    QStringList system;
};
SettingsFiles settingsFiles();

// Settings kept elsewhere for this run, and why.
struct SettingsDetour {
    QString warning;                       // for the user: the odd files and what to do
    std::unique_ptr<QTemporaryDir> folder; // this run's settings; goes when the program ends
};

// Call once in main(), after the organization and application names are set and before
// anything makes a QSettings. Nothing when each of settingsFiles() is missing or a regular
// file of at most settingsSizeLimit bytes. Otherwise QSettings (native and INI format) reads
// and writes the scope holding an odd file in a new temporary folder, which the returned value
// keeps: it must live as long as settings are used.
std::optional<SettingsDetour> avoidOddSettingsFiles();

} // namespace storage
