// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/gbk_table.h"

#include <bit>
#include <cstring>

#include <QStringEncoder>

namespace storage {
namespace {

// An entry holds one byte as its value and two as lead * 256 + trail; GBK's lead bytes are
// 0x81 to 0xFE, so two bytes never read as one, nor as either mark below.
constexpr std::uint16_t notAsked = 0xFFFF;
// The converter refused the character on its own, or wrote bytes an entry cannot hold.
constexpr std::uint16_t noBytes = 0xFFFE;

std::uint16_t entryFor(const QByteArray &bytes) {
    const auto byte = [&bytes](qsizetype i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]));
    };
    if (bytes.size() == 1)
        return byte(0);
    if (bytes.size() == 2 && byte(0) >= 0x81 && byte(0) <= 0xFE)
        return static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
    // Bytes the entry cannot hold: the converter encodes any text with this character.
    return noBytes;
}

char *put(std::uint16_t entry, char *out) {
    if (entry < 0x100) {
        *out = static_cast<char>(entry);
        return out + 1;
    }
    out[0] = static_cast<char>(entry >> 8);
    out[1] = static_cast<char>(entry & 0xFF);
    return out + 2;
}

// Copies the ASCII bytes at in, eight at a time, up to the first other byte or the last
// eight; advances both. Config texts are mostly ASCII, in runs of a dozen bytes and more. A
// word is written whole, also where it holds other bytes: out, never ahead of in, has room,
// and what follows the ASCII is written over.
void copyAsciiRun(const unsigned char *&in, const unsigned char *end, char *&out) {
    constexpr std::uint64_t highBits = 0x8080808080808080;
    while (end - in >= 8) {
        std::uint64_t word;
        std::memcpy(&word, in, 8);
        std::memcpy(out, &word, 8);
        if (const std::uint64_t high = word & highBits) {
            const int ascii =
                (std::endian::native == std::endian::little ? std::countr_zero(high)
                                                            : std::countl_zero(high)) /
                8;
            in += ascii;
            out += ascii;
            return;
        }
        in += 8;
        out += 8;
    }
}

// The same for UTF-16, eight units at a time.
void copyAsciiRun(const char16_t *&in, const char16_t *end, char *&out) {
    while (end - in >= 8) {
        char16_t any = 0;
        for (int i = 0; i < 8; ++i)
            any |= in[i];
        if (any >= 0x80)
            break;
        // Through a local copy, which out cannot alias: the compiler narrows it in one go.
        char narrowed[8];
        for (int i = 0; i < 8; ++i)
            narrowed[i] = static_cast<char>(in[i]);
        std::memcpy(out, narrowed, 8);
        in += 8;
        out += 8;
    }
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads the character of the basic plane, other than ASCII, that the UTF-8 at in starts with
// and says how many bytes it takes; 0 for one beyond the plane and for bytes that are not
// UTF-8 (overlong forms and surrogates among them). Three bytes first: Chinese takes three.
int decodeBasicPlane(const unsigned char *in, const unsigned char *end, char16_t &character) {
    const unsigned char lead = in[0];
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (end - in < 3 || !isContinuation(in[1]) || !isContinuation(in[2]))
            return 0;
        character =
            static_cast<char16_t>((lead & 0x0F) << 12 | (in[1] & 0x3F) << 6 | (in[2] & 0x3F));
        return character >= 0x800 && (character < 0xD800 || character > 0xDFFF) ? 3 : 0;
    }
    if (lead >= 0xC2 && lead <= 0xDF && end - in >= 2 && isContinuation(in[1])) {
        character = static_cast<char16_t>((lead & 0x1F) << 6 | (in[1] & 0x3F));
        return 2;
    }
    return 0;
}

// Reads the character other than ASCII that in starts with and steps past it; false where the
// table has no entry to give. A UTF-16 unit is one (a lone surrogate's entry refuses it).
bool readCharacter(const char16_t *&in, const char16_t *, char16_t &character) {
    character = *in++;
    return true;
}

bool readCharacter(const unsigned char *&in, const unsigned char *end, char16_t &character) {
    const int length = decodeBasicPlane(in, end, character);
    in += length;
    return length != 0;
}

} // namespace

// A character already asked costs one comparison: the two marks are the largest entries.
inline std::uint16_t GbkTable::bytesOf(char16_t character) {
    const std::uint16_t entry = entries_[character].load(std::memory_order_relaxed);
    if (entry < noBytes) [[likely]]
        return entry;
    return entry == notAsked ? askBlockOf(character) : noBytes;
}

GbkTable::GbkTable() {
    for (std::atomic<std::uint16_t> &entry : entries_)
        entry.store(notAsked, std::memory_order_relaxed);
}

std::optional<QByteArray> GbkTable::encode(QStringView text) {
    // Two bytes at most for each UTF-16 unit, as the converter reserves too.
    const char16_t *in = text.utf16();
    return encodeUnits(in, in + text.size(), text.size() * 2);
}

std::optional<QByteArray> GbkTable::encodeUtf8(std::string_view text) {
    // Qt drops a byte-order mark at the start when it reads UTF-8, and so does the way through
    // the converter.
    if (text.starts_with("\xEF\xBB\xBF"))
        return std::nullopt;
    // No character takes more bytes in GBK than in UTF-8: ASCII one in both, the rest at most
    // two here and at least two there.
    const auto *in = reinterpret_cast<const unsigned char *>(text.data());
    return encodeUnits(in, in + text.size(), static_cast<qsizetype>(text.size()));
}

template <class Unit>
std::optional<QByteArray> GbkTable::encodeUnits(const Unit *in, const Unit *end,
                                                qsizetype capacity) {
    QByteArray bytes(capacity, Qt::Uninitialized);
    char *out = bytes.data();
    while (in != end) {
        if (*in < 0x80) {
            copyAsciiRun(in, end, out);
            while (in != end && *in < 0x80)
                *out++ = static_cast<char>(*in++);
            continue;
        }
        char16_t character = 0;
        if (!readCharacter(in, end, character))
            return std::nullopt;
        const std::uint16_t entry = bytesOf(character);
        if (entry == noBytes)
            return std::nullopt;
        out = put(entry, out);
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

std::uint16_t GbkTable::askBlockOf(char16_t character) {
    const std::lock_guard lock(asking_);
    const auto first = static_cast<char16_t>(character & 0xFF00);
    // Another thread may have asked while this one waited; the block's first entry is
    // stored first.
    if (entries_[first].load(std::memory_order_relaxed) == notAsked) {
        // One encoder serves until it refuses a character: a success leaves a stateless
        // encoder as it found it, but its error flag, once set, stays (resetState() keeps it
        // in Qt 6.4).
        std::optional<QStringEncoder> encoder;
        for (char16_t offset = 0; offset < 0x100; ++offset) {
            const QChar one(static_cast<char16_t>(first + offset));
            if (!encoder)
                encoder.emplace("GBK", QStringEncoder::Flag::Stateless);
            const QByteArray bytes = encoder->encode(QStringView(&one, 1));
            const bool refused = encoder->hasError();
            if (refused)
                encoder.reset();
            entries_[first + offset].store(refused ? noBytes : entryFor(bytes),
                                           std::memory_order_relaxed);
        }
    }
    return entries_[character].load(std::memory_order_relaxed);
}

} // namespace storage
