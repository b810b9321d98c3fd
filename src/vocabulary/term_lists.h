// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "vocabulary/term.h"

// The lists written by tools/vocabulary/generate.mjs (src/vocabulary/generated/).
namespace vocabulary::generated {

extern const std::span<const Term> entityTypes;
extern const std::span<const Term> enchantments;
extern const std::span<const Term> potionEffects;
extern const std::span<const Term> attributes;
extern const std::span<const Term> bannerPatterns;
extern const std::span<const Term> materials;

} // namespace vocabulary::generated
