// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace storage {

// The error of the system call that failed last in this thread: errno, or GetLastError() on
// Windows.
int lastSystemError();

// The reason a file operation failed, in words for the user. Qt reports only coarse kinds
// of errors, so this reads the system's error code, taken right after the failing call; an
// unknown one is told in the system's own words (systemText).
QString systemReason(int error, const QString &systemText);

} // namespace storage
