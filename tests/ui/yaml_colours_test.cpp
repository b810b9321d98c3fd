// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a config line the preview colours.
#include <QString>

#include <gtest/gtest.h>

#include "ui/toolkit/yaml_colours.h"

namespace {

using ui::YamlPart;
using ui::YamlSpan;

struct LineCase {
    const char16_t *line;
    std::vector<YamlSpan> spans;
};

TEST(YamlColoursTest, ColoursKeysMarkersQuotesNumbersAndComments) {
    const LineCase cases[] = {
        {u"SkeletonKing:", {{YamlPart::Key, 0, 13}}},
        {u"  Health: 200", {{YamlPart::Key, 2, 7}, {YamlPart::Number, 10, 3}}},
        {u"  Display: '&6骷髅之王'", {{YamlPart::Key, 2, 8}, {YamlPart::Quoted, 11, 8}}},
        {u"  Type: ZOMBIE", {{YamlPart::Key, 2, 5}}},
        {u"  - exp 10 1", {{YamlPart::ListMarker, 2, 1}}},
        {u"  - 0 clear", {{YamlPart::ListMarker, 2, 1}}},
        {u"  - \"<target.name>: 被击杀\"",
         {{YamlPart::ListMarker, 2, 1}, {YamlPart::Quoted, 4, 20}}},
        // A skill line: the colon inside the braces is followed by no blank.
        {u"  - skill{s=a:b} @target ~onTimer:100", {{YamlPart::ListMarker, 2, 1}}},
        {u"  - DIAMOND_SWORD:0", {{YamlPart::ListMarker, 2, 1}}},
        {u"    Damage: -1.5 # weaker",
         {{YamlPart::Key, 4, 7}, {YamlPart::Number, 12, 5}, {YamlPart::Comment, 17, 8}}},
        {u"# a comment: with a colon", {{YamlPart::Comment, 0, 25}}},
        {u"  Display: a#b", {{YamlPart::Key, 2, 8}}},
        {u"  Display: 'it''s' # x",
         {{YamlPart::Key, 2, 8}, {YamlPart::Quoted, 11, 7}, {YamlPart::Comment, 19, 3}}},
        {u"  Display: \"open", {{YamlPart::Key, 2, 8}, {YamlPart::Quoted, 11, 5}}},
        {u"- - nested", {{YamlPart::ListMarker, 0, 1}, {YamlPart::ListMarker, 2, 1}}},
        {u"  -5", {{YamlPart::Number, 2, 2}}},
        {u"", {}},
    };
    for (const LineCase &c : cases) {
        const QString line = QString::fromUtf16(c.line);
        EXPECT_EQ(ui::yamlLineSpans(line), c.spans) << line.toStdString();
    }
}

} // namespace
