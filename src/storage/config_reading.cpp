// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/config_reading.h"

#include "storage/config_files.h"

namespace storage {
namespace {

constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

} // namespace

std::variant<QByteArray, SaveRefusal>
encodeConfigFileText(const std::string &text, FileEncoding encoding,
                     const std::vector<core::NamedText> &texts) {
    switch (encoding) {
    case FileEncoding::Gbk:
        return encodeConfigText(text, texts, core::TargetServer::Mm4);
    case FileEncoding::Utf8WithBom:
        return QByteArray(byteOrderMark) + QByteArray::fromStdString(text);
    case FileEncoding::Utf8:
        break;
    }
    return QByteArray::fromStdString(text);
}

} // namespace storage
