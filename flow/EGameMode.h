/*
 * Names the modes by which the hub picks levels and counts wins.
 */
#pragma once

enum class EGameMode { CAMPAIGN, BATTLE, DAILY_CHALLENGE };
