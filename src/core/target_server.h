// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {

// The plugin generation a config is written for. Mm4 servers read the Bukkit names from
// before Minecraft 1.20.5 (SLOW, HEAL, STRIPE_SMALL), Mm5 servers the current ones.
enum class TargetServer { Mm4, Mm5 };

// How a sheet's list boxes stand to the file's lists. For MythicMobs 4 the lists other than the
// skills are written from their bottom row up, newest first, as the program always wrote them;
// for MythicMobs 5 a file holds every list in the order shown.
inline bool listsBottomUp(TargetServer target) {
    return target == TargetServer::Mm4;
}

} // namespace core
