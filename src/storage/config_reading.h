// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QString>

#include "core/named_text.h"
#include "core/target_server.h"
#include "storage/save_refusal.h"

// Config files that are already there: read in the code page and line ends they were
// written in, and written back in the same.
namespace storage {

enum class FileEncoding { Utf8, Utf8WithBom, Gbk };

// The encoding the target server reads: GBK for MythicMobs 4, UTF-8 for MythicMobs 5.
inline FileEncoding fileEncodingFor(core::TargetServer target) {
    return target == core::TargetServer::Mm4 ? FileEncoding::Gbk : FileEncoding::Utf8;
}

// The bytes of a text in a file's encoding, or the refusal naming the first place (from
// texts) whose characters GBK cannot hold.
std::variant<QByteArray, SaveRefusal>
encodeConfigFileText(const std::string &text, FileEncoding encoding,
                     const std::vector<core::NamedText> &texts);

} // namespace storage
