// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <gtest/gtest.h>

#include "storage/config_files.h"
#include "storage/encodings.h"
#include "storage/gbk_table.h"

namespace {

// What Qt's converter alone makes of the text, in one pass: the bytes every save must write.
std::optional<QByteArray> converterBytes(const QString &text) {
    QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::string shown(const std::optional<QByteArray> &bytes) {
    return bytes ? "bytes " + bytes->toHex(' ').toStdString() : "refused";
}

std::string unitsOf(const QString &text) {
    QStringList units;
    for (const QChar unit : text)
        units += QString::number(unit.unicode(), 16).rightJustified(4, u'0').toUpper();
    return units.join(u' ').toStdString();
}

std::string hexOf(const std::string &bytes) {
    return QByteArray::fromStdString(bytes).toHex(' ').toStdString();
}

QString one(char32_t character) {
    return QString(QChar(static_cast<char16_t>(character)));
}

// Each character on its own: the table holds the converter's answer for every one, and
// ASCII, which it copies, is itself in GBK.
TEST(GbkEncoding, EveryCharacterOfTheBasicPlaneAsTheConverterWritesIt) {
    QStringList differences;
    for (char32_t character = 0; character <= 0xFFFF; ++character) {
        const QString text = one(character);
        if (shown(storage::encodeGbk(text)) != shown(converterBytes(text)))
            differences += QStringLiteral("U+%1 from UTF-16").arg(unitsOf(text).c_str());
        // UTF-8 has no surrogates; the bytes that would be one are below. Qt drops a
        // byte-order mark at the start of UTF-8.
        const std::string utf8 = text.toStdString();
        if (!QChar::isSurrogate(character) &&
            shown(storage::encodeGbkFromUtf8(utf8)) !=
                shown(converterBytes(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())))))
            differences += QStringLiteral("U+%1 from UTF-8").arg(unitsOf(text).c_str());
    }
    EXPECT_TRUE(differences.isEmpty())
        << differences.size()
        << " differ, first: " << differences.mid(0, 20).join(QStringLiteral(", ")).toStdString();
}

// Every character the converter takes, in one text: in order, and shuffled among ASCII so
// that each meets other neighbours. The converter writes each as it writes it alone, which
// is what lets the table answer for a whole text; and it does, without the converter.
TEST(GbkEncoding, ATextIsItsCharactersEncodedOneByOne) {
    QString ordered;
    QByteArray oneByOne;
    for (char32_t character = 0; character <= 0xFFFF; ++character) {
        if (const std::optional<QByteArray> bytes = converterBytes(one(character))) {
            ordered += one(character);
            oneByOne += *bytes;
        }
    }
    ASSERT_EQ(shown(converterBytes(ordered)), shown(oneByOne));

    QString shuffled = ordered;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(936));
    for (qsizetype i = shuffled.size(); i > 0; i -= 7)
        shuffled.insert(i, QStringLiteral("Aa- "));
    const auto table = std::make_unique<storage::GbkTable>();
    for (const QString &text : {ordered, shuffled}) {
        const std::string expected = shown(converterBytes(text));
        ASSERT_NE(expected, "refused");
        EXPECT_EQ(shown(table->encode(text)), expected);
        EXPECT_EQ(shown(table->encodeUtf8(text.toStdString())), expected);
    }
}

TEST(GbkEncoding, SurrogatesAndOddCharactersAsTheConverterWritesThem) {
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    const QString pair = QString(high) + low;
    const QString cases[] = {
        QString(),
        QStringLiteral("a") + pair + QStringLiteral("b"),
        QStringLiteral("木") + pair, // the pair at the end
        pair + pair,
        QStringLiteral("a") + high, // a lone half at the end
        QStringLiteral("a") + high + QStringLiteral("b"),
        QStringLiteral("a") + low + QStringLiteral("b"),
        QString(low) + high, // the halves in the wrong order
        QString(high) + high + low,
        QStringLiteral("木桩") + QChar(0),
        QStringLiteral("a\u0080b"),       // no GBK form, though 0x80 is a GBK byte
        QStringLiteral("木桩€"),          // 0x80 alone in code page 936
        QStringLiteral("·—“”…　"),        // punctuation GB2312 and Windows disagreed on
        QStringLiteral("a\uE000\uE864b"), // private use the converter maps
        QStringLiteral("a\uE865b"),       // and private use it does not
        QStringLiteral("\uF8F5"),         // private use written as the single byte 0xFF
        QStringLiteral("a\uFFFDb"),       // what Qt reads bytes that are not UTF-8 as
        QStringLiteral("\uFEFF木"),       // a byte-order mark
        QStringLiteral("a\uFFFFb"),       // a noncharacter
        QStringLiteral("  - <target.name>被骷髅之王击杀了 ♫\r\n"), // one refusal in a config line
    };
    for (const QString &text : cases)
        EXPECT_EQ(shown(storage::encodeGbk(text)), shown(converterBytes(text))) << unitsOf(text);
}

// Bytes a generator never writes, but which must not slip through as some other character:
// whatever Qt reads them as decides.
TEST(GbkEncoding, BytesThatAreNotUtf8AsTheConverterWritesWhatQtReadsFromThem) {
    const std::string sequences[] = {
        "\xC0\x80",         // overlong forms
        "\xC1\xBF",         //
        "\xE0\x80\x80",     //
        "\xE0\x9F\xBF",     //
        "\xED\xA0\x80",     // surrogates
        "\xED\xBF\xBF",     //
        "\xF0\x9F\x98\x80", // beyond the basic plane
        "\xF4\x90\x80\x80", // beyond Unicode
        "\x80",             // continuations without a lead
        "\xBF\xBF",         //
        "\xE4\xB8",         // cut short
        "\xE4",             //
        "\xC2",             //
        "\xFE",             // never in UTF-8
        "\xFF",             //
        "\xC2\x80",         // U+0080
        "\xC2\xA7",         // §, in GBK
        "\xE0\xA0\x80",     // U+0800, the first character of three bytes
        "\xED\x9F\xBF",     // U+D7FF, the last before the surrogates
        "\xEE\x80\x80",     // U+E000, the first after them
        "\xEF\xBB\xBF",     // a byte-order mark
        "\xE2\x82\xAC",     // €
    };
    for (const std::string &sequence : sequences) {
        for (const std::string &text : {sequence, "a" + sequence + "b", "木" + sequence}) {
            const QString read = QString::fromUtf8(text.data(), qsizetype(text.size()));
            EXPECT_EQ(shown(storage::encodeGbkFromUtf8(text)), shown(converterBytes(read)))
                << hexOf(text);
        }
    }
}

// Threads that meet the same unasked blocks at once each get the converter's bytes.
TEST(GbkEncoding, ThreadsShareATableBeingFilled) {
    QString text;
    for (char32_t character = 0x80; character <= 0xFFFF; character += 0x61)
        if (converterBytes(one(character)))
            text += one(character);
    const std::string expected = shown(converterBytes(text));
    const auto table = std::make_unique<storage::GbkTable>();
    std::vector<std::optional<QByteArray>> results(4);
    std::vector<std::thread> threads;
    for (std::optional<QByteArray> &result : results)
        threads.emplace_back([&table, &text, &result] { result = table->encode(text); });
    for (std::thread &thread : threads)
        thread.join();
    for (const std::optional<QByteArray> &result : results)
        EXPECT_EQ(shown(result), expected);
}

// A refused save names the place of the first text with characters GBK lacks, else the whole
// config text, and shows control characters as escapes.
TEST(GbkEncoding, ARefusedSaveNamesThePlaceAndTheCharacters) {
    struct Case {
        std::string text;
        std::vector<core::NamedText> texts;
        QString message;
    };
    const auto refusal = [](const QString &place, const QString &characters) {
        return QStringLiteral("%1中的字符“%2”无法用GBK编码保存，请修改后再生成配置！")
            .arg(place, characters);
    };
    const Case cases[] = {
        {"Mob:\r\n  Display: 王😀\r\n",
         {{"怪物编号", "Mob"}, {"怪物名称", "王😀"}},
         refusal(QStringLiteral("怪物名称"), QStringLiteral("😀"))},
        {"a😀b♫😀", {}, refusal(QStringLiteral("配置文本"), QStringLiteral("😀♫"))},
        {"王♫", {{"怪物名称", "王"}}, refusal(QStringLiteral("配置文本"), QStringLiteral("♫"))},
        {"a\xC2\x80", {}, refusal(QStringLiteral("配置文本"), QStringLiteral("\\u0080"))},
        {"a\xFF", {}, refusal(QStringLiteral("配置文本"), QStringLiteral("\uFFFD"))},
    };
    for (const Case &c : cases) {
        const std::variant<QByteArray, storage::SaveRefusal> encoded =
            storage::encodeConfigText(c.text, c.texts, core::TargetServer::Mm4);
        ASSERT_TRUE(std::holds_alternative<storage::SaveRefusal>(encoded)) << hexOf(c.text);
        const storage::SaveRefusal &refused = std::get<storage::SaveRefusal>(encoded);
        EXPECT_EQ(refused.kind, storage::SaveRefusal::Kind::UnencodableCharacter);
        EXPECT_EQ(refused.text, c.message) << hexOf(c.text);
    }
}

} // namespace
