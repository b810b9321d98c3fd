// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mob/row_outcome.h"

namespace mob {

// The list a skill line stands in: a mob's Skills, where a trigger says when the line runs, or
// a metaskill's Skills, which run in order when the metaskill is cast: they take no trigger,
// and a delay line pauses the ones after it.
enum class SkillHolder { Mob, Metaskill };

// One entry of a Skills list as the skill dialog holds it, every text UTF-8 as typed. An empty
// text is a field left blank: an empty argument or option is not written, and an empty trigger
// value, health modifier or chance leaves that part out of the line. Fields of a part that is
// not chosen (arguments without a mechanic row, options without a targeter, the value of a
// trigger that takes none) are not read.
struct SkillLine {
    // Set for a metaskill's pause, "delay <ticks>": the line is that alone.
    std::optional<std::string> delayTicks = {};

    // A row of mechanics, or none to use freeMechanic: text typed for what the catalogue
    // lacks, which stands where the mechanic and its {…} would and is followed by the
    // targeter, trigger, health modifier and chance like a catalogue mechanic.
    std::optional<std::size_t> mechanic = {};
    std::string freeMechanic = {};
    std::map<std::size_t, std::string> arguments = {}; // by argumentAt() index

    std::optional<std::size_t> targeter = {}; // none leaves the plugin's default, @trigger
    std::map<std::size_t, std::string> targeterOptions = {}; // by index into the row's options

    // A mob's lines only. None leaves the plugin's default, ~onCombat.
    std::optional<std::size_t> trigger = {};
    std::string triggerValue = {}; // the ticks of onTimer, the signal of onSignal

    std::string healthModifier = {}; // =50%  <50%  >500  =30%-50%
    std::string chance = {};         // 0 to 1

    friend bool operator==(const SkillLine &, const SkillLine &) = default;
};

// Checks the fields in the order the line writes them and returns the first problem as a
// warning that names the field, or the line in the plugin's syntax without the "- " of the
// list. Numbers and the other fields that are read are written with ASCII characters, so
// "１０" becomes 10. A metaskill's line with a trigger, or a mob's with a delay, is refused. A
// row index past its catalogue gives nothing, without a message.
RowOutcome composeSkillLine(const SkillLine &line, SkillHolder holder = SkillHolder::Mob);

// Reads a line of a Skills list (without the "- ") back into the fields: names, keys and
// aliases in any case, "skill:Name" as the skill mechanic. A mechanic the catalogue cannot show
// field by field (unknown, or with an unknown argument) comes back as freeMechanic followed by
// the other parts; a line whose other parts cannot be shown (an unknown targeter or trigger, a
// trigger in a metaskill, words left over, a value its field refuses) comes back whole as
// freeMechanic, so that composing it gives the line unchanged.
SkillLine parseSkillLine(std::string_view text, SkillHolder holder);

// The metaskills a line casts by name: the skill of skill and sudoskill, the skills of
// randomskill; none for a free mechanic or a name built from placeholders.
std::vector<std::string> castMetaskills(const SkillLine &line);

} // namespace mob
