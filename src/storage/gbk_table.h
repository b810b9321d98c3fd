// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include <QByteArray>
#include <QStringView>

namespace storage {

// The bytes Qt's GBK converter writes for each character of the basic plane on its own, asked
// a block of 256 characters at a time, when a text first holds one of them. GBK keeps no state
// from one character to the next, so a text whose characters all have bytes here is the
// concatenation of them, found by lookup several times faster than the converter runs; ASCII,
// which GBK keeps as it is, is copied. Nothing but the converter's answers goes in. Needs a Qt
// with a GBK converter (ICU); safe to share between threads.
class GbkTable {
  public:
    GbkTable();

    // The text in GBK, or nothing when a character has no bytes here: one the converter
    // refuses on its own (a lone surrogate among them) or one beyond the basic plane. Such a
    // text is the converter's to judge.
    std::optional<QByteArray> encode(QStringView text);

    // The same for UTF-8. Bytes that are not UTF-8 give nothing as well, as does a
    // byte-order mark at the start: Qt reads the former as replacement characters and drops
    // the latter.
    std::optional<QByteArray> encodeUtf8(std::string_view text);

  private:
    // From UTF-16 or UTF-8 units into a buffer of capacity bytes, which must be enough.
    template <class Unit>
    std::optional<QByteArray> encodeUnits(const Unit *in, const Unit *end, qsizetype capacity);
    std::uint16_t bytesOf(char16_t character);
    std::uint16_t askBlockOf(char16_t character);

    // Each entry changes once, from not asked to the converter's answer, and tells nothing
    // about the others: relaxed loads and stores suffice, and a lookup costs a plain load.
    std::array<std::atomic<std::uint16_t>, 0x10000> entries_;
    std::mutex asking_;
};

} // namespace storage
