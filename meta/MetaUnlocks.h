#pragma once

/// Which of the town's rewards exist for this player.
namespace MetaUnlocks {
bool Collection();
bool Chest();
} // namespace MetaUnlocks
