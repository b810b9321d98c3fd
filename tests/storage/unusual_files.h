// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

// Files and what may stand where a file is expected, made for tests at the path given, which
// each returns; failing to make one fails the test.
namespace testsupport {

inline QString makeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

#ifdef Q_OS_UNIX

inline QString makeLink(const QString &path, const QString &target) {
    EXPECT_TRUE(QFile::link(target, path)) << path.toStdString();
    return path;
}

inline QString makeFifo(const QString &path) {
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << std::strerror(errno);
    return path;
}

inline QString makeSocket(const QString &path) {
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    EXPECT_LT(std::size_t(encoded.size()), sizeof address.sun_path) << "path too long";
    std::strncpy(address.sun_path, encoded.constData(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0)
        << std::strerror(errno);
    ::close(fd); // the socket file stays
    return path;
}

// A file that says it holds size bytes and takes no room on the disk.
inline QString makeSparseFile(const QString &path, qint64 size) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0600);
    EXPECT_GE(fd, 0) << std::strerror(errno);
    EXPECT_EQ(::ftruncate(fd, size), 0) << std::strerror(errno);
    ::close(fd);
    return path;
}

#endif

} // namespace testsupport
