// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/system_error.h"

#include <cerrno>

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace storage {

int lastSystemError() {
#ifdef Q_OS_WIN
    return int(GetLastError());
#else
    return errno;
#endif
}

QString systemReason(int error, const QString &systemText) {
    switch (error) {
#ifdef Q_OS_WIN
    case ERROR_ACCESS_DENIED:
        return QStringLiteral("没有权限");
    case ERROR_WRITE_PROTECT:
        return QStringLiteral("磁盘是写保护的");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return QStringLiteral("磁盘空间不足");
    case ERROR_FILENAME_EXCED_RANGE:
        return QStringLiteral("文件名过长");
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return QStringLiteral("文件或文件夹不存在");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return QStringLiteral("文件正被其他程序占用");
#else
    case EACCES:
        return QStringLiteral("没有权限");
    case EPERM:
        return QStringLiteral("系统不允许这一操作");
    case EROFS:
        return QStringLiteral("文件系统是只读的");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘空间不足");
    case EFBIG:
        return QStringLiteral("文件超出了系统允许的大小");
    case ENAMETOOLONG:
        return QStringLiteral("文件名过长");
    case ENOENT:
        return QStringLiteral("文件或文件夹不存在");
    case EISDIR:
        return QStringLiteral("目标是一个文件夹");
    case ELOOP:
        return QStringLiteral("路径上有链接");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("文件正被占用");
#endif
    default:
        return systemText;
    }
}

} // namespace storage
