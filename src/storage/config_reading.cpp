// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/config_reading.h"

#include <QStringDecoder>

#include "storage/config_files.h"

namespace storage {
namespace {

constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

} // namespace

ConfigFileText decodeConfigBytes(const QByteArray &bytes) {
    ConfigFileText file;
    QByteArrayView view(bytes);
    if (view.startsWith(byteOrderMark)) {
        file.encoding = FileEncoding::Utf8WithBom;
        view = view.sliced(3);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString unicode = utf8.decode(view);
    if (!utf8.hasError()) {
        file.text = view.toByteArray().toStdString();
    } else {
        file.encoding = FileEncoding::Gbk;
        QStringDecoder gbk("GBK");
        file.text = QString(gbk.decode(bytes)).toStdString();
    }
    return file;
}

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
