// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/named_text.h"
#include "core/target_server.h"
#include "core/yaml_entry.h"
#include "document/config_file.h"
#include "storage/config_reading.h"
#include "storage/output_folder.h"
#include "storage/save_refusal.h"

// Config files a window opens and writes back: read once and held, each save writing only what
// the sheet changed into the file as it then stands on disk.
namespace storage {

// A file's text for the parser, how its bytes are to be written back, and what the user should
// know about how it was read.
struct DecodedText {
    std::string text; // UTF-8 without a byte-order mark
    FileEncoding encoding = FileEncoding::Utf8;
    QString notice; // empty when the file is plain UTF-8
};

// A byte-order mark makes UTF-8. Else bytes that only UTF-8 reads are UTF-8, bytes that only GBK
// (the code page of old servers on Chinese Windows) reads without loss are GBK, and bytes both
// read (short Chinese texts can be either) are in the encoding the target server reads. Bytes
// neither reads are held as they are: those that are no UTF-8 are told (the server reads them as
// U+FFFD) and written back unchanged. A file in UTF-16, or with NUL bytes, is refused: the server
// cannot read it.
std::variant<DecodedText, QString> decodeConfigText(const QByteArray &bytes, const QString &path,
                                                    core::TargetServer target);

// The bytes of a text in an encoding, or the refusal naming the first place (from texts) whose
// characters GBK cannot hold.
std::variant<QByteArray, SaveRefusal> encodeText(const std::string &text, FileEncoding encoding,
                                                 const std::vector<core::NamedText> &texts);

struct OpenedFile {
    QString path;
    core::TargetServer target = core::TargetServer::Mm5; // the server it was read for
    FileEncoding encoding = FileEncoding::Utf8;
    // Of a GBK file's bytes as last read or written, to tell a change on disk; a UTF-8 file's
    // text is its bytes.
    std::uint64_t fingerprint = 0;
    document::ConfigFile file;
};

struct OpenOutcome {
    OpenedFile file;
    QString notice; // how the file was read, when the user should know
};

// The file read, decoded (for the target server, when its bytes could be either) and parsed; or
// why it cannot be, for the user.
std::variant<OpenOutcome, QString> openConfigFile(const QString &path, core::TargetServer target);

// What the sheet makes of an entry, found in the file as it stands: the edits to make, a warning
// instead, or nothing when the user gave up (asked whether to save over changes on disk).
// changedOnDisk: the entry's own lines were changed since the file was read.
using EditsFor = std::function<std::optional<core::yaml::EntryEdits>(
    const core::yaml::Entry &entry, const document::ConfigFile &file, bool changedOnDisk)>;

// Saves the sheet's changes into the entry of the held file. The file is read again first: when
// it changed on disk, the changes go into it as it now stands (another entry changed is kept; the
// entry itself changed is given to editsFor to settle), in the encoding it now has. A file gone is
// written anew. Nothing is written when nothing changed. After a save the held file is the file
// as written, and entry names the entry there.
struct SaveOutcome {
    std::optional<SaveRefusal> refusal;
    bool written = false;
    bool cancelled = false;
};
SaveOutcome saveOpenedEntry(OpenedFile &opened, document::EntryName &entry,
                            const EditsFor &editsFor, const std::vector<core::NamedText> &texts);

// A new entry (generated with CR LF) saved into the file named by the identifier below the
// folder: a new file, or at the end of the file that is there (in its own encoding and line
// ends; an entry of the same name is replaced), refusing what saveConfigFile refuses. The file
// as written is held for the entry's later saves.
struct NewEntryOutcome {
    std::optional<SaveRefusal> refusal;
    std::optional<OpenedFile> file;
    document::EntryName entry;
};
NewEntryOutcome saveNewEntry(const OutputFolder &output, const QString &folder,
                             const QString &fileName, const std::string &identifier,
                             const std::string &crlfEntry,
                             const std::vector<core::NamedText> &texts, core::TargetServer target);

} // namespace storage
