#pragma once

/// The campaign level that the other records of the data folder show the player to have reached, for a player's record
/// whose level was lost: the planet's, that of the town's buildings that levels give, and those at which the collection
/// and the piggy bank open, once they hold anything. 0 when they show nothing.
int LevelThatOtherRecordsShow(int piggyBankUnlockLevel);
